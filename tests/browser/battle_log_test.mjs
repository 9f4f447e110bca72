// Plays a life in Chromium through the page's own controls until its first battle, and fights it
// to its end as a person would: the first skill on the first target, turn after turn, with the
// battle's 快速 switch on. When the battle is over, the battle log shows its newest line, the
// outcome, in view without the player scrolling (screenshot in artifacts/).
// The way there, fixed by the seed: the race 妖族, the first trait of the offer, the points shared
// out at random; every tutorial is closed, every event answered with its first answer, each year's
// points spent on 随处转转 (seven walks a year) and the year ended with 下一年. The time overlay of
// each year's end before the battle is skipped with its own control.
// Usage: node battle_log_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, lifesimArgument, loadPlaywright, playInChromium, watchSockets } from "./harness.mjs";
import { press, pressable, pressNamedWithin, screenTexts } from "./presses.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);

const lifesim = lifesimArgument("battle_log_test.mjs");
const dataDir = mkdtempSync(join(tmpdir(), "lifesim-battle-log-"));

// With this seed the first battle comes in the sixth year, after some 110 presses.
const seed = "2";
const mostPresses = 400;
const walksAYear = 7;
const stuckMs = 20_000;
const pressNamed = (page, name) => pressNamedWithin(page, name, stuckMs);
const outcomes = ["战斗失败", "战斗胜利"];

const shownLabels = (page) =>
  page.evaluate(() => [...document.querySelectorAll("#screen .label")].map((el) => el.textContent));

// Where the battle log's last outcome line stands: its box, the log view's box and the window's
// height, or null when the log holds no outcome.
async function lastOutcomeLine(page) {
  return page.evaluate(([selector, words]) => {
    const view = document.querySelector(selector);
    if (!view) return null;
    let found = null;
    const walker = document.createTreeWalker(view, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (const word of words) {
        const at = node.data.lastIndexOf(word);
        if (at >= 0) found = { node, at, word };
      }
    }
    if (!found) return null;
    const range = document.createRange();
    range.setStart(found.node, found.at);
    range.setEnd(found.node, found.at + found.word.length);
    const line = range.getBoundingClientRect();
    const box = view.getBoundingClientRect();
    return {
      word: found.word,
      line: { top: line.top, bottom: line.bottom },
      view: { top: box.top, bottom: box.bottom },
      overflows: view.scrollHeight > view.clientHeight + 2,
      windowHeight: window.innerHeight,
    };
  }, [`${byName("fight_info_area")} > .kids`, outcomes]);
}

await playInChromium(chromium, lifesim, ["--data-dir", dataDir, "--seed", seed], 230, async ({ page, url }) => {
  await watchSockets(page);
  await page.goto(url);
  await page.waitForSelector(byName("start_button"), { timeout: 10_000 });
  await pressNamed(page, "no_zobrantel_player_button");
  await pressNamed(page, "start_button");
  await page.waitForSelector(byName("title_canvas"), { state: "detached", timeout: 10_000 });
  for (const name of ["sprite_button", "deskill_button", "sure_select_deskill_button", "random_add_point_button",
    "sure_add_point_button"]) {
    await pressNamed(page, name);
  }

  let presses = 0;
  let years = 0;
  let walks = 0;
  let quickened = false;
  let skipped = 0;
  let idleSince = Date.now();
  for (;;) {
    const labels = await shownLabels(page);
    if (labels.some((t) => outcomes.some((o) => t.includes(o)))) break;
    const inBattle = labels.some((t) => t.startsWith("战斗信息"));
    if (inBattle && !quickened) {
      await page.click(`${byName("skip_fight_pain_toggle")} input[type="checkbox"]`, { timeout: 10_000 });
      quickened = true;
    }
    const buttons = await pressable(page);
    if (buttons.some((b) => b.name === "tips_button1" && b.caption === "返回菜单")) {
      throw new Error(`failed: the life of seed ${seed} ended after ${years} years without a battle; the way there has changed`);
    }
    const named = (name) => buttons.find((b) => b.name === name);
    const skip = named("skip_season_run_button");
    if (skip) {
      const covers = !buttons.some((b) => b.name === "next_time_button" || b.name === "save_data_button");
      if (!covers || skipped === 0) check(covers, "the time overlay covers the commands while it is shown");
      // On the page the press's pointer going down is already the tap that skips the overlay, so
      // the click that follows may find it gone: what counts is that the overlay goes.
      await page.click(`[data-id="${skip.id}"]`, { timeout: 10_000 });
      await page.waitForSelector(byName("season_run_plane"), { state: "detached", timeout: 5_000 });
      skipped += 1;
      continue;
    }
    const row = buttons.find((b) => b.caption.startsWith("随处转转"));
    let wanted = named("close_button") || named("select_button") || named("sure_auto_fight_button");
    if (!wanted && inBattle) wanted = named("ordinary_black_small_button");
    if (!wanted && walks < walksAYear) {
      if (row) {
        wanted = row;
        walks += 1;
      } else if (!buttons.some((b) => b.caption.startsWith("修炼灵力"))) {
        wanted = named("ac_display_button");
      }
    }
    if (!wanted) wanted = named("sure_next_time") || named("next_time_button");
    if (!wanted) {
      if (Date.now() - idleSince > stuckMs) {
        throw new Error(`failed: nothing moves the life on; the screen shows: ${await screenTexts(page)}`);
      }
      await page.waitForTimeout(100);
      continue;
    }
    if (++presses > mostPresses) {
      throw new Error(`failed: no battle had ended after ${mostPresses} presses; the screen shows: ${await screenTexts(page)}`);
    }
    if (wanted.name === "next_time_button") {
      years += 1;
      walks = 0;
    }
    await press(page, wanted);
    idleSince = Date.now();
  }
  check(quickened, `a battle came in year ${years + 1}, after ${presses} presses, and was fought to its end`);
  // A year that ended before the battle showed the overlay, and its own control skipped it.
  if (years > 0) check(skipped > 0, `the time overlay was skipped with its own control ${skipped} times`);

  // The page follows the log once the snapshot of the last line is in.
  await page.waitForTimeout(500);
  const shown = await lastOutcomeLine(page);
  check(shown !== null, "the battle log holds the outcome");
  check(shown.overflows, "the log is longer than its view");
  check(shown.line.top >= shown.view.top - 1 && shown.line.bottom <= shown.view.bottom + 1,
    `its last line, ${shown.word}, is in the log's view (${shown.line.top}-${shown.line.bottom} in ${shown.view.top}-${shown.view.bottom})`);
  check(shown.line.top >= 0 && shown.line.bottom <= shown.windowHeight, "and in the window, without scrolling the page");
  // The hp bars are gauges with no handle: nothing about them looks as if it could be dragged.
  const bars = await page.evaluate(() => [...document.querySelectorAll('[data-name="hp_slider"] > input[type="range"]')]
    .filter((bar) => bar.getClientRects().length > 0)
    .map((bar) => bar.classList.contains("gauge") && bar.disabled));
  check(bars.length > 0 && bars.every((gauge) => gauge), `the battle's hp bars are drawn as gauges (${bars.length} bars)`);
  mkdirSync(join(here, "artifacts"), { recursive: true });
  await page.screenshot({ path: join(here, "artifacts", "battle_log_end.png") });
  check(!(await page.locator(byName("bug_button")).count()), "the error panel stayed empty");
}, () => rmSync(dataDir, { recursive: true, force: true }));
