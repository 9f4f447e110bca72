// Opens the real game in Chromium and leaves it through its title's 退出游戏 control: the page
// says 游戏已退出 and stops there, without trying to reconnect, and the program ends cleanly.
// Usage: node quit_page_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, lifesimArgument, loadPlaywright, playInChromium, watchSockets } from "./harness.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);

const lifesim = lifesimArgument("quit_page_test.mjs");

const dataDir = mkdtempSync(join(tmpdir(), "lifesim-quit-page-"));

await playInChromium(chromium, lifesim, ["--data-dir", dataDir], 100, async ({ page, url, game }) => {
  await watchSockets(page);
  const ended = new Promise((done) => game.on("exit", (code) => done(code)));
  // The tab asks for its icon a while after the page loaded; a game that quit before it came
  // would leave a refused request in the console.
  const icon = page.waitForResponse((answer) => answer.url().includes("/favicon.svg"), { timeout: 10_000 });
  await page.goto(url);
  check((await icon).status() === 200, "the tab's icon is served");
  await page.waitForSelector(byName("end_button"), { timeout: 10_000 });
  check((await page.title()) === "百世问道", "the tab is titled with the game's name");
  await page.click(byName("end_button"));
  await page.waitForFunction(() => document.getElementById("status").textContent === "游戏已退出", null, { timeout: 10_000 });
  check(true, "退出游戏 shows 游戏已退出");
  check((await ended) === 0, "and the program ends cleanly");
  await page.waitForTimeout(1500);
  check(await page.evaluate(() => window.__sockets.length === 1), "the page does not try to reconnect");
}, () => rmSync(dataDir, { recursive: true, force: true }));
