// Plays the controls test scene through the real page in Chromium: starts `lifesim --test-scene`,
// opens the address it prints, uses each control as a person would and checks what the page shows,
// then checks the server's guard and saves a screenshot to artifacts/.
// Usage: node front_page_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { mkdirSync } from "node:fs";
import { request } from "node:http";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, keepNewestSnapshot, lifesimArgument, labelOf, loadPlaywright, playInChromium, watchSockets } from "./harness.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);

const lifesim = lifesimArgument("front_page_test.mjs");

// A raw request, so the Host header can be set to what another site's page would send.
function status(url, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request(url, { headers }, (res) => {
      res.resume();
      resolve(res.statusCode);
    });
    req.on("error", reject);
    req.end();
  });
}

async function showsText(page, name, words) {
  await page.waitForFunction(
    ([selector, wanted]) => document.querySelector(selector)?.textContent === wanted,
    [labelOf(name), words],
    { timeout: 10_000 }
  );
  return true;
}

await playInChromium(chromium, lifesim, ["--test-scene"], 150, async ({ page, url, game, context }) => {
  const base = new URL(url);
  await watchSockets(page);
  // The newest snapshot's text, so that the test can hand the page a grown copy.
  await keepNewestSnapshot(page);
  const icon = page.waitForResponse((answer) => answer.url().includes("/favicon.svg"), { timeout: 10_000 });
  const dialogs = [];
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });

  await page.goto(url);
  await page.waitForSelector(byName("greet_button"));

  await page.click(byName("greet_button"));
  check(await showsText(page, "greeting", "问候了 1 次"), "a click on the button changes its label");

  const slider = page.locator(`${byName("volume_slider")} input[type="range"]`);
  const box = await slider.boundingBox();
  await page.mouse.move(box.x + 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 5 });
  await page.mouse.move(box.x + box.width - 1, box.y + box.height / 2, { steps: 5 });
  await page.mouse.up();
  check(await showsText(page, "volume_label", "音量 10"), "dragging the slider to its end shows its value");

  const field = page.locator(`${byName("name_input")} input[type="text"]`);
  await field.fill("青禾");
  await field.press("Enter");
  check(await showsText(page, "name_label", "姓名：青禾"), "typed text is echoed into a label");

  await page.click(`${byName("sound_toggle")} input[type="checkbox"]`);
  check(await showsText(page, "toggle_label", "声音 开"), "the toggle switches");
  await page.click(byName("toggle_label"));
  check(await showsText(page, "toggle_label", "声音 关"), "a tap on the toggle's label switches it back");

  await page.selectOption(`${byName("realm_dropdown")} select`, { index: 2 });
  check(await showsText(page, "realm_label", "境界：金丹"), "the drop-down chooses");

  const hold = await page.locator(byName("hold_button")).boundingBox();
  await page.mouse.move(hold.x + hold.width / 2, hold.y + hold.height / 2);
  await page.mouse.down();
  check(await showsText(page, "hold_label", "按住中"), "pressing a hold button is heard");
  await page.mouse.up();
  check(await showsText(page, "hold_label", "已松开"), "releasing it is heard");

  const unsafe = await page.evaluate((selector) => {
    const label = document.querySelector(selector);
    const spans = [...label.querySelectorAll("span")];
    const styleOf = (words) => {
      const span = spans.find((s) => s.textContent === words);
      return span ? { color: getComputedStyle(span).color, size: getComputedStyle(span).fontSize,
                      italic: getComputedStyle(span).fontStyle, weight: getComputedStyle(span).fontWeight } : null;
    };
    return {
      text: label.textContent,
      scripts: document.querySelectorAll("#screen script").length,
      red: styleOf("朱砂"),
      big: styleOf("大字"),
      slanted: styleOf("斜体"),
      heavy: styleOf("粗体"),
    };
  }, labelOf("unsafe_label"));
  check(unsafe.text.startsWith("<script>alert(1)</script>"), "markup in game text shows as text");
  check(unsafe.scripts === 0 && dialogs.length === 0, "and never runs");
  check(unsafe.red?.color === "rgb(160, 48, 32)", "<color> tints its run");
  check(unsafe.big?.size === "24px", "<size= 150> sizes its run at 150 % of its 16 px label");
  check(unsafe.slanted?.italic === "italic" && Number(unsafe.heavy?.weight) >= 700, "<i> and <b> style theirs");

  const scroll = await page.evaluate((selector) => {
    const view = document.querySelector(selector);
    return view.scrollHeight > view.clientHeight && view.scrollTop + view.clientHeight >= view.scrollHeight - 2;
  }, `${byName("log_view")} > .kids`);
  check(scroll, "the log's scroll view opens at its bottom, as the program set it");

  // The log grows by `lines` lines, as a snapshot of the program would bring them; answers where
  // the view stands afterwards: "end", or the distance from its top.
  let added = 0;
  const grow = async (lines) => {
    added += lines;
    await page.evaluate((count) => {
      const copy = JSON.parse(window.__snapshotText);
      const find = (object) => object.name === "log_content" ? object : (object.children || []).map(find).find((o) => o);
      const content = copy.snapshot.roots.map(find).find((o) => o);
      const line = content.children.at(-1);
      for (let i = 1; i <= count; i += 1) content.children.push({ ...line, id: 900000 + content.children.length, text: { ...line.text, runs: [{ text: "新添一行" }] } });
      window.__sockets.at(-1).dispatchEvent(new MessageEvent("message", { data: JSON.stringify(copy) }));
    }, added);
    return page.evaluate((selector) => {
      const view = document.querySelector(selector);
      return view.scrollTop + view.clientHeight >= view.scrollHeight - 2 ? "end" : view.scrollTop;
    }, `${byName("log_view")} > .kids`);
  };
  check(await grow(3) === "end", "a growing log follows its newest line");
  await page.evaluate((selector) => { document.querySelector(selector).scrollTop = 0; }, `${byName("log_view")} > .kids`);
  await page.waitForTimeout(1000);
  check(await grow(6) === 0, "and stays where the player scrolled up to");
  await page.evaluate((selector) => {
    const view = document.querySelector(selector);
    view.scrollTop = view.scrollHeight;
  }, `${byName("log_view")} > .kids`);
  await page.waitForTimeout(1000);
  check(await grow(9) === "end", "until the player scrolls back to its end");

  // A snapshot the page has drawn already changes nothing of what it shows: no element is touched
  // again but the form controls, which follow what the player is doing with them.
  const touched = await page.evaluate(async () => {
    const again = () => window.__sockets.at(-1).dispatchEvent(new MessageEvent("message", { data: window.__snapshotText }));
    again();
    const screen = document.getElementById("screen");
    const seen = [];
    const observer = new MutationObserver((records) => {
      for (const r of records) {
        const target = r.target.nodeType === 1 ? r.target : r.target.parentElement;
        if (target === screen || target.closest(".control")) continue;
        seen.push(r.type + " " + (r.attributeName || "") + " on " + (target.closest("[data-name]")?.dataset.name || target.tagName));
      }
    });
    observer.observe(screen, { subtree: true, childList: true, attributes: true, characterData: true });
    again();
    await new Promise((done) => setTimeout(done, 50));
    observer.disconnect();
    return seen;
  });
  check(touched.length === 0, "a snapshot that changed nothing touches nothing: " + touched.slice(0, 5).join("; "));

  check(await page.locator(`${byName("secret_button")}`).count() === 0, "hidden objects are not drawn");
  check(await page.locator(`${byName("locked_button")}.disabled`).count() === 1, "a locked button is drawn disabled");
  check(await page.locator(`${byName("seal_image")} .box`).count() === 1, "a missing picture is a plain box");

  // Only the top layer acts: with the popup open, Tab and Enter reach its own control only, and a
  // mouse over the covered tip hits the popup.
  await page.click(byName("popup_open_button"));
  check(await showsText(page, "popup_label", "弹窗已开"), "the popup opens");
  const tip = await page.locator(byName("tip_button")).boundingBox();
  await page.mouse.click(tip.x + tip.width / 2, tip.y + tip.height / 2);
  await page.waitForTimeout(200);
  check((await page.textContent(labelOf("tip_label"))) === "提示未读", "a click on a covered button does not reach it");
  const walk = [];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press("Tab");
    walk.push(await page.evaluate(() => {
      const at = document.activeElement;
      if (!at || at === document.body) return "body";
      return at.closest("[data-name=popup_layer]") ? "popup:" + at.closest("[data-name]").dataset.name : "covered:" + (at.closest("[data-name]")?.dataset.name || at.tagName);
    }));
  }
  check(walk.every((stop) => !stop.startsWith("covered:")), "a Tab walk never lands on a covered control: " + walk.join(" "));
  check(walk.includes("popup:popup_close_button"), "and does reach the popup's own button");
  await page.focus(byName("popup_close_button"));
  await page.keyboard.press("Enter");
  check(await showsText(page, "popup_label", "弹窗已关"), "Enter on the popup's button closes it");
  check((await page.textContent(labelOf("tip_label"))) === "提示未读", "and nothing below it was pressed");

  // A dropped socket reconnects and gets the whole screen again.
  await page.evaluate(() => window.__sockets.at(-1).close());
  await page.waitForFunction(() => window.__sockets.length === 2 && window.__sockets[1].readyState === 1, null, { timeout: 10_000 });
  await page.waitForFunction(() => document.getElementById("status").hidden, null, { timeout: 10_000 });
  await page.click(byName("greet_button"));
  check(await showsText(page, "greeting", "问候了 2 次"), "after a reconnect the page plays on");

  // A second tab sees what the first one did.
  const other = await context.newPage();
  await other.goto(url);
  await other.waitForSelector(byName("greet_button"));
  await page.click(byName("greet_button"));
  check(await showsText(other, "greeting", "问候了 3 次"), "a second tab follows the game");
  await other.close();

  const noToken = new URL("/", base);
  check((await status(noToken)) === 403, "a request without the token is refused");
  check((await status(url, { Host: "attacker.example:" + base.port })) === 403, "a foreign Host header is refused");
  check((await status(url)) === 200, "the token and the served host are let in");
  check((await page.title()) === "百世问道", "the page's title is the game's name");
  check((await icon).status() === 200, "and its icon is served");

  mkdirSync(join(here, "artifacts"), { recursive: true });
  await page.screenshot({ path: join(here, "artifacts", "front_page_phone.png") });
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForTimeout(200);
  await page.screenshot({ path: join(here, "artifacts", "front_page_desktop.png") });

  // The game's own quit control ends it: the page says so and does not try to reconnect.
  const ended = new Promise((done) => game.on("exit", (code) => done(code)));
  await page.click(byName("quit_button"));
  await page.waitForFunction(() => document.getElementById("status").textContent === "游戏已退出", null, { timeout: 10_000 });
  check(true, "quitting shows 游戏已退出");
  check((await ended) === 0, "and the program ends cleanly");
  await page.waitForTimeout(1500);
  check(await page.evaluate(() => window.__sockets.length === 2 && document.getElementById("status").textContent === "游戏已退出"),
        "without a try to reconnect");
});
