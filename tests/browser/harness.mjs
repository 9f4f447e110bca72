// What the browser tests share: starting lifesim and reading the address it prints, finding
// Debian's Chromium, launching it, and printing each check as it passes.
import { spawn } from "node:child_process";
import { accessSync, constants, existsSync } from "node:fs";
import { delimiter, join } from "node:path";

export const SKIPPED = 77;

// Playwright, or exit 77 (skipped) when `npm install` has not been run here.
export async function loadPlaywright(here) {
  if (!existsSync(join(here, "node_modules", "playwright-core"))) {
    console.log("skipped: run `npm install` in tests/browser first");
    process.exit(SKIPPED);
  }
  return import("playwright-core");
}

// The lifesim that a test was given as its one argument; exits 2 with the usage when there is none.
export function lifesimArgument(testFile) {
  const lifesim = process.argv[2];
  if (!lifesim) {
    console.error(`usage: node ${testFile} PATH/TO/lifesim`);
    process.exit(2);
  }
  return lifesim;
}

export function onPath(name) {
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    const candidate = join(folder, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  return null;
}

// Starts lifesim with these arguments; `address` resolves to the URL it prints once it listens.
export function startGame(lifesim, args) {
  const game = spawn(lifesim, [...args, "--no-open", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const address = new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("lifesim printed no address within 30 s")), 30_000);
    game.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = seen.match(/http:\/\/[^\s]+\/\?token=[0-9a-f]{32}/);
      if (found) {
        clearTimeout(timer);
        resolve(found[0]);
      }
    });
    game.on("exit", (code) => reject(new Error("lifesim ended early with " + code)));
  });
  return { game, address };
}

// Debian's Chromium, headless; as root it needs --no-sandbox.
export async function launchChromium(chromium) {
  const executablePath = onPath("chromium");
  check(executablePath !== null, "chromium is on PATH");
  const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
  return chromium.launch({ executablePath, headless: true, args: asRoot ? ["--no-sandbox"] : [] });
}

export function check(condition, what) {
  if (!condition) throw new Error("failed: " + what);
  console.log("ok: " + what);
}

export const byName = (name) => `[data-name="${name}"]`;
export const labelOf = (name) => `${byName(name)} > .label`;

// Records every WebSocket the page opens in window.__sockets, so that a test can close one as a
// dropped connection would, and count the page's reconnects; and every input the page sends in
// window.__inputs ({ seq, kind, id }) with the game's answer once it comes ("ok", or why not), so
// that a test knows when a click has been applied. Runs before the page's own script.
export async function watchSockets(page) {
  await page.addInitScript(() => {
    const Real = window.WebSocket;
    window.__sockets = [];
    window.__inputs = [];
    window.WebSocket = class extends Real {
      constructor(...args) {
        super(...args);
        window.__sockets.push(this);
        this.addEventListener("message", (e) => {
          const message = JSON.parse(e.data);
          if (message.type !== "answer") return;
          const input = window.__inputs.find((i) => i.seq === message.seq && i.answer === undefined);
          if (input) input.answer = message.ok ? "ok" : String(message.error);
        });
      }
      send(text) {
        const { seq, kind, id } = JSON.parse(text);
        window.__inputs.push({ seq, kind, id });
        return super.send(text);
      }
    };
  });
}

// Keeps the text of the newest snapshot the page was sent in window.__snapshotText, so that a
// test can hand the page a changed copy and a benchmark can size its messages. Runs before the
// page's own script.
export async function keepNewestSnapshot(page) {
  await page.addInitScript(() => {
    const Kept = window.WebSocket;
    window.WebSocket = class extends Kept {
      constructor(...args) {
        super(...args);
        this.addEventListener("message", (e) => {
          if (typeof e.data === "string" && e.data.includes('"type":"snapshot"')) window.__snapshotText = e.data;
        });
      }
    };
  });
}

// Runs one browser test against a fresh lifesim: starts it with `args`, opens its page in a
// phone-sized Chromium tab and hands `{ page, url, game, context }` to `body`; then checks that the page raised
// no script errors, tears everything down and exits 0, or 1 on the first failed check or after
// `limitSeconds`. `cleanup` runs last either way.
export async function playInChromium(chromium, lifesim, args, limitSeconds, body, cleanup = () => {}) {
  const { game, address } = startGame(lifesim, args);
  let browser = null;
  let failed = false;
  const watchdog = setTimeout(() => {
    console.error(`failed: the test took longer than ${limitSeconds} s`);
    game.kill("SIGKILL");
    process.exit(1);
  }, limitSeconds * 1000);
  try {
    const url = await address;
    browser = await launchChromium(chromium);
    const context = await browser.newContext({ viewport: { width: 412, height: 860 }, hasTouch: false });
    const page = await context.newPage();
    const pageErrors = [];
    page.on("pageerror", (error) => pageErrors.push(String(error)));
    page.on("requestfailed", (request) => console.log("request failed: " + request.url().replace(/token=[0-9a-f]+/, "token=…")));
    // A failed request (a missing picture or sound, a refused icon) shows as an error in the console.
    page.on("console", (message) => {
      if (message.type() === "error") pageErrors.push("console: " + message.text());
    });
    await body({ page, url, game, context });
    check(pageErrors.length === 0, "the page raised no script or console errors" + (pageErrors.length ? ": " + pageErrors.join("; ") : ""));
  } catch (error) {
    failed = true;
    console.error(error instanceof Error ? error.message : String(error));
  } finally {
    clearTimeout(watchdog);
    if (browser) await browser.close();
    game.kill("SIGTERM");
    cleanup();
  }
  process.exit(failed ? 1 : 0);
}
