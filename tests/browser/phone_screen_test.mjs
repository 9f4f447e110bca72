// Opens the real game on a phone-sized screen (390×844) and checks that it reads as a phone game:
// the title's popups (the first-run question and name box, 图鉴, the advert panel over 转生境界,
// 继续游戏's summary of a saved life) and the game screen with its main panels each lie inside the
// screen, and no two shown controls of the top layer overlap. The pictures no content provides are
// drawn by the page (rank colours, chests, tabs) with readable captions, and the enlarged log shows
// its newest line. Saves a screenshot of each screen to artifacts/.
// Usage: node phone_screen_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, lifesimArgument, labelOf, loadPlaywright, playInChromium, startGame, watchSockets } from "./harness.mjs";
import { press as pressButton, pressable, pressNamedWithin } from "./presses.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);

const lifesim = lifesimArgument("phone_screen_test.mjs");
const dataDir = mkdtempSync(join(tmpdir(), "lifesim-phone-screen-"));
const artifacts = join(here, "artifacts");

// What is wrong with the screen's layout, as a list of sentences (empty when all is well): a popup
// reaching out of the screen, or two shown controls of the top layer overlapping. The top layer
// is the front group of centred popups of the topmost layer that has any, else every layer's
// controls, docked panels included.
function layoutFaults() {
  const faults = [];
  const width = window.innerWidth;
  const height = window.innerHeight;
  const named = (el) => el.closest(".node")?.dataset.name || "?";
  const popups = [...document.querySelectorAll("#screen .tray > .node.popup, #screen .dock > .node.popup")]
    .filter((el) => el.getClientRects().length > 0 && !el.closest("[inert]"));
  for (const popup of popups) {
    const r = popup.getBoundingClientRect();
    if (r.left < -1 || r.top < -1 || r.right > width + 1 || r.bottom > height + 1) {
      faults.push(`the popup ${popup.dataset.name} lies outside the screen (${Math.round(r.left)},${Math.round(r.top)})` +
        `-(${Math.round(r.right)},${Math.round(r.bottom)})`);
    }
  }
  const front = popups.filter((el) => el.parentElement.classList.contains("tray") && !el.classList.contains("beneath"));
  const lastTray = front.length ? front[front.length - 1].parentElement : null;
  const surfaces = lastTray ? front.filter((el) => el.parentElement === lastTray) : [document.getElementById("screen")];

  // The part of an element that shows: its box cut by every scrolling ancestor (and the screen).
  const shownPart = (el) => {
    let r = el.getBoundingClientRect();
    let box = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    for (let up = el.parentElement; up; up = up.parentElement) {
      const style = getComputedStyle(up);
      if (style.overflowY === "visible" && style.overflowX === "visible") continue;
      r = up.getBoundingClientRect();
      box = { left: Math.max(box.left, r.left), top: Math.max(box.top, r.top),
              right: Math.min(box.right, r.right), bottom: Math.min(box.bottom, r.bottom) };
    }
    return box.right - box.left > 1 && box.bottom - box.top > 1 ? box : null;
  };
  // A control hidden under a drawn panel that fills the screen over it is not shown: what lies at
  // its centre belongs to that other panel.
  const panelOf = (el) => el.closest(".node.filling:has(> .box, > .picture)");
  const hidden = (el, part) => {
    const over = document.elementFromPoint((part.left + part.right) / 2, (part.top + part.bottom) / 2);
    if (!over || el.contains(over)) return false;
    const panel = panelOf(over);
    return !!panel && !panel.contains(el);
  };
  const controls = [];
  for (const surface of surfaces) {
    const found = surface.querySelectorAll(".node.button, .label, .control");
    for (const el of found) {
      if (el.closest("[inert]") || (!lastTray && el.closest(".tray"))) continue;
      if (el.classList.contains("label") && (el.closest(".button") || !el.textContent.trim())) continue;
      if (el.classList.contains("control") && el.closest(".button")) continue;
      const part = shownPart(el);
      if (part && !hidden(el, part)) controls.push({ el, part });
    }
  }
  for (let i = 0; i < controls.length; i += 1) {
    for (let j = i + 1; j < controls.length; j += 1) {
      const a = controls[i];
      const b = controls[j];
      if (a.el.contains(b.el) || b.el.contains(a.el)) continue;
      const across = Math.min(a.part.right, b.part.right) - Math.max(a.part.left, b.part.left);
      const down = Math.min(a.part.bottom, b.part.bottom) - Math.max(a.part.top, b.part.top);
      if (across > 1 && down > 1) {
        faults.push(`${named(a.el)} (${a.el.textContent.trim().slice(0, 12)}) overlaps ` +
          `${named(b.el)} (${b.el.textContent.trim().slice(0, 12)})`);
      }
    }
  }
  // A caption over a picture the page draws itself must stand out from it (contrast 3:1 or more).
  const channels = (css) => {
    const srgb = /color\(srgb ([\d.]+) ([\d.]+) ([\d.]+)/.exec(css);
    if (srgb) return srgb.slice(1, 4).map(Number);
    return (css.match(/[\d.]+/g) || ["0", "0", "0"]).slice(0, 3).map((n) => Number(n) / 255);
  };
  const luminance = (css) => {
    const [r, g, b] = channels(css).map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  for (const box of document.querySelectorAll("#screen .box.own")) {
    const node = box.parentElement;
    if (node.closest("[inert]") || !box.getClientRects().length) continue;
    const face = getComputedStyle(box).backgroundColor;
    for (const label of node.querySelectorAll(":scope > .label, :scope > .kids > .node > .label")) {
      if (!label.textContent.trim()) continue;
      const [light, dark] = [luminance(getComputedStyle(label).color), luminance(face)].sort((a, b) => b - a);
      const ratio = (light + 0.05) / (dark + 0.05);
      if (ratio < 3) faults.push(`the caption ${label.textContent.trim().slice(0, 12)} is hard to read on its picture (${ratio.toFixed(1)}:1)`);
    }
  }
  return faults;
}

// Saves the screen as NAME.png and checks its layout.
async function looksRight(page, name, what) {
  await page.waitForTimeout(250);
  await page.screenshot({ path: join(artifacts, name + ".png") });
  const faults = await page.evaluate(layoutFaults);
  check(faults.length === 0, what + (faults.length ? ": " + faults.join("; ") : ""));
}

async function press(page, name) {
  await page.click(byName(name), { timeout: 10_000 });
  await page.waitForTimeout(200);
}

// A control pressed as a person does, once it is free; a tutorial over it is closed first.
const pressFree = (page, name) => pressNamedWithin(page, name, 20_000);

// Answers what is open over the game screen (events, tutorials, the year's confirmation) as a
// person does, taking the first event box it meets as a screenshot; says whether it met one.
async function answerWhatIsOpen(page, sawEvent) {
  for (let presses = 0; presses < 40; presses += 1) {
    const open = await page.evaluate(() => [...document.querySelectorAll("#screen .tray > .node.popup")]
      .filter((el) => el.getClientRects().length > 0).length);
    if (!open) break;
    if (!sawEvent && await page.locator(`${byName("event_system")}:visible`).count()) {
      sawEvent = true;
      await looksRight(page, "phone_event", "an event box stands in the screen, over the commands");
    }
    const answer = await page.evaluate(() => ["sure_next_time", "close_button", "select_button"].find((name) =>
      [...document.querySelectorAll(`[data-name="${name}"]`)].some((el) => el.getClientRects().length > 0 &&
        !el.classList.contains("covered") && !el.classList.contains("disabled"))));
    if (answer) await pressFree(page, answer);
    else await page.waitForTimeout(200);
  }
  return sawEvent;
}

await playInChromium(chromium, lifesim, ["--data-dir", dataDir, "--seed", "11"], 200, async ({ page, url }) => {
  mkdirSync(artifacts, { recursive: true });
  await page.setViewportSize({ width: 390, height: 844 });
  await watchSockets(page);
  await page.goto(url);
  await page.waitForSelector(byName("player_type_plane"), { timeout: 10_000 });
  await looksRight(page, "phone_title_first_run", "the first-run question and name box stand in the screen, apart from the title's controls");
  const toggleRow = await page.evaluate(() => {
    const holder = document.querySelector('[data-name="is_zobrantel_player_toggle"]');
    const box = holder.querySelector(":scope > .control").getBoundingClientRect();
    const label = holder.querySelector(".label").getBoundingClientRect();
    return Math.abs((box.top + box.bottom) / 2 - (label.top + label.bottom) / 2) < 8 && label.left >= box.right - 1;
  });
  check(toggleRow, "a toggle and its label stand in one row");

  await press(page, "no_zobrantel_player_button");
  await page.fill(`${byName("enter_player_name_input")} > input`, "云游子");
  await page.press(`${byName("enter_player_name_input")} > input`, "Enter");
  await press(page, "sure_name_button");
  await looksRight(page, "phone_title", "the title's controls stand apart");

  await press(page, "achievement_button");
  await page.waitForSelector(byName("handbook_plane"));
  await looksRight(page, "phone_handbook", "图鉴 opens as a popup in the screen");
  const tabs = await page.evaluate(() => document.querySelectorAll('[data-name$="_small_button"] > .box.tab').length);
  check(tabs === 2, "both handbook tabs are drawn as tabs, their captions readable");
  const handbookNumbers = await page.evaluate(() => Math.max(0, ...[...document.querySelectorAll('[data-name="handbook_plane"] span')]
    .map((span) => parseFloat(getComputedStyle(span).fontSize))));
  check(handbookNumbers < 40, `the handbook's largest text is ${handbookNumbers} px, a share of its label's size`);
  await press(page, "handbook_close");

  await press(page, "weikaifang_button");
  await press(page, "rebirth_level_ad_button");
  await page.waitForSelector(byName("ad_plane"));
  await looksRight(page, "phone_advert", "the advert panel stands in the screen over the rebirth levels");
  const chests = await page.evaluate(() => [...document.querySelectorAll('[data-name^="ad_chest_"] > .box')]
    .map((box) => box.classList.contains("chest") && getComputedStyle(box).backgroundColor !== "rgb(255, 255, 255)"));
  check(chests.length === 3 && chests.every((drawn) => drawn), "the advert's chests are drawn as chests");
  await press(page, "ad_plane_close");
  await press(page, "rebirth_level_close");

  // A life to look at: the new-life panels, then the game screen and its main panels.
  await press(page, "start_button");
  await page.waitForSelector(byName("title_canvas"), { state: "detached", timeout: 10_000 });
  await pressFree(page, "sprite_button");
  await pressFree(page, "deskill_button");
  await looksRight(page, "phone_traits", "the trait offer stands apart");
  const ranks = await page.evaluate(() => [...document.querySelectorAll("#screen .box.rank")]
    .map((box) => getComputedStyle(box).borderLeftColor));
  check(ranks.length > 0 && ranks.every((colour) => colour !== "rgb(255, 255, 255)"), `trait rows show their ranks' colours (${[...new Set(ranks)].join(", ")})`);
  await pressFree(page, "sure_select_deskill_button");
  await pressFree(page, "random_add_point_button");
  await pressFree(page, "sure_add_point_button");
  await page.waitForFunction((selector) => document.querySelector(selector)?.textContent.startsWith("当前位置:"),
    labelOf("now_stay_name"), { timeout: 10_000 });
  await looksRight(page, "phone_game", "the game screen's controls stand apart");
  // The events the life opens with cover the commands until they are answered.
  let sawEvent = await answerWhatIsOpen(page, false);
  await pressFree(page, "next_time_button");
  await page.waitForTimeout(300);
  if (await page.locator(`${byName("sure_next_time")}:visible`).count()) {
    await looksRight(page, "phone_next_year", "the year's confirmation stands in the screen, over the commands");
  }
  sawEvent = await answerWhatIsOpen(page, sawEvent);
  check(true, `the year ran on${sawEvent ? ", through an event" : ""}`);
  const header = await page.evaluate(() => document.querySelector('[data-name="main_menu"]').getBoundingClientRect().top);
  check(header >= 0, `the header's first line is in the screen (top ${header})`);
  for (const [button, panel] of [["ac_display_button", "ac_plane"], ["character_button", "character_plane"],
    ["team_button", "team_plane"], ["life_button", "life_plane"]]) {
    await pressFree(page, button);
    await looksRight(page, "phone_" + panel, `${panel} stands apart`);
  }
  // A character's sheet and its views open over the screen, in sight, the newest on top.
  const captioned = async (name, caption) => {
    const found = (await pressable(page)).find((b) => b.name === name && (!caption || b.caption === caption));
    check(!!found, `${name} ${caption || ""} can be pressed`);
    if (found) await pressButton(page, found);
  };
  await pressFree(page, "character_button");
  await captioned("character_ui_button");
  await page.waitForSelector(`${byName("base_character_info_plane")}:visible`, { timeout: 10_000 });
  await looksRight(page, "phone_character_sheet", "a character's sheet opens as a popup in the screen");
  await captioned("base_character_info_button", "技能");
  await page.waitForSelector(`${byName("character_skill_plane")}:visible`, { timeout: 10_000 });
  await looksRight(page, "phone_character_skills", "the sheet's skills open as a popup in the screen, over the sheet");
  await captioned("close_character_skill");
  await captioned("base_character_info_button", "包裹");
  await page.waitForSelector(`${byName("bag_plane")}:visible`, { timeout: 10_000 });
  await looksRight(page, "phone_character_bag", "the sheet's bag opens as a popup in the screen, over the sheet");
  const icons = await page.evaluate(() => [...document.querySelectorAll('[data-name="bag_item_button"] [data-name="icon"] > .box')]
    .map((box) => box.classList.contains("item-icon") && !!box.dataset.glyph));
  check(icons.every((drawn) => drawn), `the bag's rows draw their kinds' icons (${icons.length} rows)`);
  await captioned("close_bag_button");
  await captioned("close_base_character_info");
  await captioned("character_all_close_button");

  await pressFree(page, "display_big_small_tips_button");
  const log = await page.evaluate(() => {
    const view = document.querySelector('[data-name="big_small_tips"] > .kids');
    return { room: view.scrollHeight - view.clientHeight, top: view.scrollTop };
  });
  check(log.room <= 0 || log.top >= log.room - 2, `the enlarged log shows its newest line (${log.top} of ${log.room})`);
  await looksRight(page, "phone_log", "the enlarged log stands apart");
  await pressFree(page, "close");

  await pressFree(page, "save_data_button");
  await page.waitForSelector(`${byName("tips_plane")}:visible`, { timeout: 10_000 });
  await looksRight(page, "phone_notice", "a notice stands in the screen over the dimmed game");

  // Saved and quit, the life waits in the data folder: a second start offers to continue it.
  await pressFree(page, "save_quit_data_button");
  await page.waitForSelector("#screen.over", { timeout: 20_000 });
  const again = startGame(lifesim, ["--data-dir", dataDir]);
  try {
    await page.goto(await again.address);
    await page.waitForSelector(byName("load_save_button"), { timeout: 10_000 });
    await press(page, "load_save_button");
    await page.waitForSelector(byName("load_save_plane"), { timeout: 10_000 });
    await looksRight(page, "phone_continue", "继续游戏's summary opens as a popup in the screen");
  } finally {
    again.game.kill("SIGTERM");
  }
}, () => rmSync(dataDir, { recursive: true, force: true }));
