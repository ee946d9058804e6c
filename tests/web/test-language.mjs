// A Japanese browser gets the game in Japanese; the globe's choice of English then
// outlasts a reload. The screenshots stay in build-web/test-shots/language/.
import assert from "node:assert/strict";
import { test } from "node:test";
import { desktop, frames, servedToBrowser, waitForState } from "./browser.mjs";
import { click, closeInterstitial, screen, shot } from "./game.mjs";
import { differingShare } from "./pictures.mjs";

const held = servedToBrowser({ language: "ja" });

// The title's subtitle, under the logo: in the language the game speaks.
const subtitle = [150, 700, 780, 110];

test("the browser's language until the globe chooses another", { timeout: 300000 }, async () => {
  const page = await held.browser.newPage();
  await page.emulate({ viewport: desktop, userAgent: await held.browser.userAgent() });
  await page.goto(held.server.address);
  await waitForState(page, ["running"]);
  await frames(page, 60);
  const japanese = await shot(page, "language", "1-title-ja");
  assert.equal(await page.evaluate(() => document.documentElement.lang), "ja");

  await click(page, 540, 672);
  await screen(page, "HomeScene");
  await closeInterstitial(page, () => click(page, 540, 458));
  await click(page, 840, 661); // the globe
  await frames(page, 60);
  await shot(page, "language", "2-home-en");

  await page.reload();
  await waitForState(page, ["running"]);
  await frames(page, 60);
  const english = await shot(page, "language", "3-title-after-reload");
  assert.ok(differingShare(japanese, english, subtitle) > 0.02, "the title speaks Japanese again after English was chosen");
  await page.close();
});
