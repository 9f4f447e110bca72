// On the title and on the game screen of a fresh life, presses every control a person can press,
// one at a time, and after each finds the way back through visible controls only: to the title's
// start control, or to 下一年 on the game screen. A control that leaves no way back (a panel
// without a way out, a press that nothing answers) fails the test with what the screen shows.
// The controls that end the program (退出游戏, 存档并退出) are left out.
// Usage: node way_back_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, lifesimArgument, loadPlaywright, playInChromium, watchSockets } from "./harness.mjs";
import { press, pressable, pressNamedWithin, screenTexts } from "./presses.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);
const lifesim = lifesimArgument("way_back_test.mjs");
const dataDir = mkdtempSync(join(tmpdir(), "lifesim-way-back-"));

const quits = new Set(["end_button", "save_quit_data_button"]);
// The captions of a way out, and the answers that leave a question as it was; 跳过 skips the time
// overlay that a paid season or year leaves over the screen.
const waysOut = ["取消", "关闭", "返回", "收起", "再想想", "合上图鉴", "关闭广告", "我知道了", "跳过"];
// How many presses a way back may take.
const mostSteps = 12;

// Finds the way back to a shown `home` control: a way out first, then (for an event that must be
// answered) its first answer, then the control that opened the panel again, as a toggle.
async function findWayBack(page, home, opener, what) {
  for (let step = 0; step < mostSteps; ++step) {
    await page.waitForTimeout(150);
    const buttons = await pressable(page);
    if (buttons.some((b) => b.name === home)) return;
    const out = buttons.find((b) => waysOut.includes(b.caption) || b.name === "close_button") ||
      buttons.find((b) => b.name === "select_button") ||
      buttons.find((b) => b.name === opener.name && b.caption === opener.caption);
    if (!out) throw new Error(`failed: after ${what} there is no way back; the screen shows: ${await screenTexts(page)}`);
    await press(page, out);
  }
  throw new Error(`failed: after ${what} no way back within ${mostSteps} presses; the screen shows: ${await screenTexts(page)}`);
}

// Presses each control that `home`'s screen shows, once, and finds the way back after each.
async function everyControlFindsItsWayBack(page, home, where) {
  const seen = new Set();
  const controls = (await pressable(page)).filter((b) => !quits.has(b.name) && b.name !== home);
  for (const control of controls) {
    const key = `${control.name}|${control.caption}`;
    if (seen.has(key)) continue;
    seen.add(key);
    const now = (await pressable(page)).find((b) => b.name === control.name && b.caption === control.caption);
    if (!now) continue;
    await press(page, now);
    await findWayBack(page, home, now, `${control.caption || control.name} on ${where}`);
    check(true, `${where}: ${control.caption || control.name} has a way back`);
  }
}

await playInChromium(chromium, lifesim, ["--data-dir", dataDir, "--seed", "11"], 220, async ({ page, url }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await watchSockets(page);
  await page.goto(url);
  await page.waitForSelector(byName("start_button"), { timeout: 10_000 });
  await pressNamedWithin(page, "no_zobrantel_player_button", 15_000);
  await everyControlFindsItsWayBack(page, "start_button", "the title");

  await pressNamedWithin(page, "start_button", 15_000);
  await page.waitForSelector(byName("title_canvas"), { state: "detached", timeout: 10_000 });
  for (const step of ["sprite_button", "deskill_button", "sure_select_deskill_button", "random_add_point_button",
    "sure_add_point_button"]) {
    await pressNamedWithin(page, step, 15_000);
  }
  await findWayBack(page, "next_time_button", {}, "the start of the life");
  await everyControlFindsItsWayBack(page, "next_time_button", "the game screen");
  check(!(await page.locator(byName("bug_button")).count()), "the error panel stayed empty");
}, () => rmSync(dataDir, { recursive: true, force: true }));
