// What the browser tests do as a person does: read which buttons can be pressed, press one and wait
// for the game to apply it, and read the screen's texts for a failure's message.

// The buttons a person could press now: drawn, enabled, and under no blocking panel.
export async function pressable(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#screen .node.button")]
      .filter((el) => !el.classList.contains("disabled") && !el.classList.contains("covered") &&
        !el.closest("[inert]") && el.getClientRects().length > 0)
      .map((el) => ({ id: el.dataset.id, name: el.dataset.name, caption: el.textContent.trim() })));
}

// Every text on the screen, for the message of a failed check.
export async function screenTexts(page) {
  const texts = await page.evaluate(() =>
    [...document.querySelectorAll("#screen .label")].map((el) => el.textContent.trim()).filter((t) => t));
  return texts.join(" | ");
}

// Clicks the button with this id and waits until the game has applied the click; a click that the
// game refused or that no listener heard fails the test with the game's words.
export async function press(page, button) {
  const before = await page.evaluate(() => window.__inputs.length);
  await page.click(`[data-id="${button.id}"]`, { timeout: 10_000 });
  const answer = await page.waitForFunction(
    ([from, id]) => window.__inputs.slice(from).find((i) => i.kind === "click" && i.id === id && i.answer)?.answer,
    [before, Number(button.id)],
    { timeout: 10_000 }
  );
  const words = await answer.jsonValue();
  if (words !== "ok") throw new Error(`failed: ${button.name} (${button.caption}) was refused: ${words}`);
  // The snapshot of the frame that applied the click follows its answer.
  await page.waitForTimeout(100);
}

// Waits until a button of that name can be pressed, and presses it; a tutorial that opens over
// it is closed first, as a reader does once it is read. Fails after `stuckMs` with nothing to press.
export async function pressNamedWithin(page, name, stuckMs) {
  const deadline = Date.now() + stuckMs;
  for (;;) {
    const buttons = await pressable(page);
    const found = buttons.find((b) => b.name === name) || buttons.find((b) => b.name === "close_button");
    if (found) {
      await press(page, found);
      if (found.name === name) return;
    } else if (Date.now() > deadline) {
      throw new Error(`failed: no ${name} to press; the screen shows: ${await screenTexts(page)}`);
    } else {
      await page.waitForTimeout(100);
    }
  }
}
