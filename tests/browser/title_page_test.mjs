// Opens the real game in Chromium as a player starts it (no --test-scene, a fresh data folder):
// the start scene hands over to the title scene, whose controls show and answer, and the start
// control enters the game scene with the error panel still empty; the music clip plays. Saves a
// screenshot to artifacts/.
// Usage: node title_page_test.mjs PATH/TO/lifesim     (exit 77: node_modules missing, skipped)
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { byName, check, lifesimArgument, labelOf, loadPlaywright, playInChromium } from "./harness.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const { chromium } = await loadPlaywright(here);

const lifesim = lifesimArgument("title_page_test.mjs");

const dataDir = mkdtempSync(join(tmpdir(), "lifesim-title-page-"));
const shown = async (page, name) => (await page.locator(byName(name)).count()) > 0;

await playInChromium(chromium, lifesim, ["--data-dir", dataDir], 100, async ({ page, url }) => {
  await page.goto(url);
  await page.waitForSelector(byName("start_button"), { timeout: 10_000 });
  check((await page.textContent(labelOf("title_text"))) === "百世问道", "the game opens on the title scene");
  check(await shown(page, "notes_button") && await shown(page, "end_button"), "with its controls");
  check(!(await shown(page, "start_scene")), "the start scene has handed over");
  check(!(await shown(page, "bug_button")), "the error panel is empty");

  // The music the build made: the page asks for it, and Chromium reads it as Ogg Vorbis and plays
  // it (muted, so that no gesture is needed). A busy Chromium may hold back the preload of a clip
  // that is not playing for some 15 s before it fetches it.
  await page.waitForFunction(() => performance.getEntriesByType("resource").some((e) => e.name.includes("/sounds/music?")),
    null, { timeout: 45_000 });
  check(true, "the title's music player asks for the music clip");
  const music = await page.evaluate(async (src) => {
    const audio = new Audio(src);
    audio.muted = true;
    await new Promise((loaded, failed) => {
      audio.onloadedmetadata = loaded;
      audio.onerror = () => failed(new Error("the music clip does not load: error " + (audio.error && audio.error.code)));
    });
    await audio.play();
    // A busy machine starts the sound late: wait for it to play on, up to a generous limit.
    for (let waited = 0; audio.currentTime <= 0.3 && waited < 10_000; waited += 100) {
      await new Promise((later) => setTimeout(later, 100));
    }
    const played = audio.currentTime;
    audio.pause();
    return { kind: audio.canPlayType('audio/ogg; codecs="vorbis"'), played };
  }, url.replace("/?token=", "/sounds/music?token="));
  check(music.kind === "probably" && music.played > 0.3, "Chromium plays the music clip");

  await page.click(byName("notes_button"));
  await page.waitForSelector(byName("notes_enter_button"), { timeout: 10_000 });
  check(true, "the notes control opens the notes");
  await page.click(byName("notes_button"));
  await page.waitForSelector(byName("notes_plane"), { state: "detached", timeout: 10_000 });
  check(true, "and a second press folds them away");

  mkdirSync(join(here, "artifacts"), { recursive: true });
  await page.screenshot({ path: join(here, "artifacts", "title_page_phone.png") });

  await page.click(byName("start_button"));
  await page.waitForSelector(byName("title_canvas"), { state: "detached", timeout: 10_000 });
  check(true, "the start control leaves the title for the game scene");
  await page.waitForTimeout(300);
  check(!(await shown(page, "bug_button")), "the game scene opens without an error");
}, () => rmSync(dataDir, { recursive: true, force: true }));
