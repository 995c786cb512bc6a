// The page for everybody: no accessibility violations that axe-core finds,
// and a whole run done with the keyboard alone.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import AxeBuilder from '@axe-core/playwright';
import { openPage, settle, useBrowserAndSite, windowState } from './browser.mjs';

const shared = useBrowserAndSite();

async function violations(page) {
  const results = await new AxeBuilder({ page }).analyze();
  return results.violations.map((violation) => `${violation.id}: ${violation.help}`);
}

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.name);

it('has no violation that axe-core finds: at the start, after a run, with a box and a menu open', { timeout: 120_000 }, async () => {
  const page = await openPage(shared.browser, shared.site.url);
  assert.deepEqual(await violations(page), []);
  await page.check('#RadioGroup1 input[value="1"]');
  await page.click('#Button1');
  await page.waitForSelector('#message[open]');
  assert.deepEqual(await violations(page), []);
  await page.keyboard.press('Enter');
  await settle(page);
  await page.click('#ListBox1 [role="option"]:nth-child(2)');
  assert.deepEqual(await violations(page), []);
  await page.click('#Hilfe1');
  assert.deepEqual(await violations(page), []);
  await page.context().close();
});

it('does a whole run with the keyboard alone', { timeout: 120_000 }, async () => {
  const page = await openPage(shared.browser, shared.site.url);
  assert.equal(await focused(page), 'Button1');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'Edit1');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('0014');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'ListBox1');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'mode');
  await page.keyboard.press('ArrowDown'); // "alle Schritte zugleich"
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'Edit1');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#message[open]');
  assert.equal(await focused(page), 'messageOk');
  await page.keyboard.press('Enter');
  await settle(page);
  const state = await windowState(page);
  assert.equal(state.lines.length, 42);
  assert.equal(state.mode, 1);
  // The list is read line by line with the arrow keys.
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'ListBox1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
  const active = await page.getAttribute('#ListBox1', 'aria-activedescendant');
  assert.equal(await page.getAttribute(`#${active}`, 'aria-selected'), 'true');
  assert.equal(await page.textContent(`#${active}`), ' ');
  await page.keyboard.press('ArrowUp');
  const previous = await page.getAttribute('#ListBox1', 'aria-activedescendant');
  assert.equal(await page.textContent(`#${previous}`), '  6174');
  assert.ok(await page.locator(`#${previous}`).isVisible());
  await page.context().close();
});
