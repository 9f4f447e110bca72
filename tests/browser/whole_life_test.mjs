// Plays one whole life in Chromium through the page's own controls, as a person would: the title's
// start control, the race 妖族 (the shortest span, 30 years from 16), the first trait of the
// offer, the points shared out at random; then the years go by: every event that opens is
// answered with its first answer, every tutorial is closed, and each year ends with 下一年 until
// the life does. The end-of-life screen shows the soul fragments earned (screenshot in
// artifacts/) over a game screen that no longer takes presses; 返回菜单 leads back to the title,
// whose rebirth levels show the balance raised by that reward, and no life is left to continue.
// The seed fixes the draws, so the same life is lived on every run.
// Usage: node whole_life_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, lifesimArgument, labelOf, loadPlaywright, playInChromium, watchSockets } from "./harness.mjs";
import { press, pressable, pressNamedWithin, screenTexts } from "./presses.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);

const lifesim = lifesimArgument("whole_life_test.mjs");

const dataDir = mkdtempSync(join(tmpdir(), "lifesim-whole-life-"));
const lifeSave = join(dataDir, "game_data", "save_data1", "savedate.bin");

// A life of 14 years takes about 40 presses; a life that ran past a few hundred would not be
// ending at all.
const mostPresses = 400;
// How long the screen may show nothing to press before the life counts as stuck.
const stuckMs = 15_000;
const pressNamed = (page, name) => pressNamedWithin(page, name, stuckMs);

// The balance that the title's rebirth levels show, read as a person reads it.
async function titleBalance(page) {
  await pressNamed(page, "weikaifang_button");
  await page.waitForSelector(labelOf("now_rebirth_level_soul_fragment_text"), { timeout: 10_000 });
  const shown = await page.textContent(labelOf("now_rebirth_level_soul_fragment_text"));
  const found = shown.match(/^(\d+)碎片$/);
  check(found !== null, `the rebirth levels show the balance (${shown})`);
  await pressNamed(page, "rebirth_level_close");
  await page.waitForSelector(byName("rebirth_level_plane"), { state: "detached", timeout: 10_000 });
  return Number(found[1]);
}

// What moves the life on, first things first: a tutorial to close, an event to answer, the
// year's question to confirm, else the year to end.
const next = ["close_button", "select_button", "sure_next_time", "next_time_button"];

await playInChromium(chromium, lifesim, ["--data-dir", dataDir, "--seed", "7"], 180, async ({ page, url }) => {
  await watchSockets(page);
  await page.goto(url);
  await page.waitForSelector(byName("start_button"), { timeout: 10_000 });
  await pressNamed(page, "no_zobrantel_player_button");
  const before = await titleBalance(page);

  await pressNamed(page, "start_button");
  await page.waitForSelector(byName("title_canvas"), { state: "detached", timeout: 10_000 });
  await pressNamed(page, "sprite_button");
  await pressNamed(page, "deskill_button");
  await pressNamed(page, "sure_select_deskill_button");
  await pressNamed(page, "random_add_point_button");
  check((await page.textContent(labelOf("have_point"))) === "剩余点数:0", "the points are shared out");
  await pressNamed(page, "sure_add_point_button");
  await page.waitForFunction((selector) => document.querySelector(selector)?.textContent.startsWith("当前位置:"),
    labelOf("now_stay_name"), { timeout: 10_000 });
  const firstYear = await page.textContent(labelOf("dynasty_text"));
  check(true, `the life starts in ${firstYear}`);

  let presses = 0;
  let years = 0;
  let idleSince = Date.now();
  for (;;) {
    const buttons = await pressable(page);
    if (buttons.some((b) => b.name === "tips_button1" && b.caption === "返回菜单")) break;
    const wanted = next.map((name) => buttons.find((b) => b.name === name)).find((b) => b);
    if (!wanted) {
      if (Date.now() - idleSince > stuckMs) {
        throw new Error(`failed: nothing moves the life on; the screen shows: ${await screenTexts(page)}`);
      }
      await page.waitForTimeout(100);
      continue;
    }
    if (++presses > mostPresses) {
      throw new Error(`failed: the life had not ended after ${mostPresses} presses; the screen shows: ${await screenTexts(page)}`);
    }
    if (wanted.name === "next_time_button") years += 1;
    await press(page, wanted);
    idleSince = Date.now();
  }
  const lastYear = await page.textContent(labelOf("dynasty_text"));
  check(years > 0 && lastYear !== firstYear, `the life ran ${years} years, to ${lastYear}, in ${presses} presses`);

  const endText = await page.textContent(labelOf("tips_text"));
  const earned = endText.match(/^本次转生获得(\d+)灵魂碎片$/);
  check(earned !== null && Number(earned[1]) > 0, `the end-of-life screen shows the reward: ${endText}`);
  const reward = Number(earned[1]);
  check((await pressable(page)).some((b) => b.name === "tips_button2" && b.caption === "双倍碎片"),
    "and offers to double it");
  check(!(await pressable(page)).some((b) => b.name === "next_time_button"),
    "the game screen under it takes no more presses");
  check(!(await page.locator(byName("bug_button")).count()), "the error panel stayed empty all life long");
  check(existsSync(lifeSave), "the life was saved on the way");
  mkdirSync(join(here, "artifacts"), { recursive: true });
  await page.screenshot({ path: join(here, "artifacts", "whole_life_end.png") });

  await pressNamed(page, "tips_button1");
  await page.waitForSelector(byName("start_button"), { timeout: 10_000 });
  check(true, "返回菜单 leads back to the title");
  check(!existsSync(lifeSave), "the ended life's save is gone");
  const after = await titleBalance(page);
  check(after === before + reward, `the title's balance is ${before} + ${reward} = ${after}`);
  await pressNamed(page, "load_save_button");
  await page.waitForFunction((selector) => document.querySelector(selector)?.textContent === "没有找到存档",
    labelOf("tips_text"), { timeout: 10_000 });
  check(true, "继续游戏 finds no life to continue");
  check(!(await page.locator(byName("bug_button")).count()), "the error panel is still empty");
}, () => rmSync(dataDir, { recursive: true, force: true }));
