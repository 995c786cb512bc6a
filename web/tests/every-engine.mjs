// What the page must do alike in every engine its people use (engines.mjs):
// the engine is named in ZIFFERWERK_ENGINE, and this suite runs once for
// each. It drives the page as a person does, through keys and clicks, and
// looks at what is on screen.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { promisify } from 'node:util';
import {
  assertLightOnDark,
  fileUrl,
  firstStepOf1,
  messages,
  run0014,
  sentBodies,
  serveHeldPage,
  serveSite,
  transcript,
  windowState,
} from './browser.mjs';
import { pageWindow, windowLayout } from '../window-layout.mjs';
import { launchEngine, until } from './engines.mjs';
import {
  focusedInPage,
  focusShownInPage,
  idleInPage,
  listInViewInPage,
  overlapsInPage,
  spaceTextInPage,
  windowStillInPage,
} from './in-page.mjs';

const engineName = process.env.ZIFFERWERK_ENGINE;
// What MiniBrowser's driver cannot do, said where a check is skipped.
const inWebKit = engineName === 'webkit';
const cannotZoom = 'WebKitWebDriver cannot zoom';

let engine;
let site;
before(async () => {
  engine = await launchEngine(engineName);
  console.log(`${engineName}: ${engine.version}`);
  site = await serveSite();
});
after(async () => {
  await engine?.close();
  await site?.stop();
});

// Runs test on a page of the site, ready for commands, and closes it
// whatever the outcome.
async function withWindow(test, { url = site.url, width, height, zoom, inEngine = engine } = {}) {
  const page = await inEngine.open(url, { width, height, zoom });
  try {
    // Ready, with the focus where the window puts it.
    await page.waitFor(() => !document.getElementById('Button1').disabled && document.activeElement !== document.body);
    await test(page);
  } finally {
    await page.close();
  }
}

// Runs test on a page of an engine of its own, started with settings.
async function withOwnEngine(settings, test) {
  const own = await launchEngine(engineName, settings);
  try {
    await withWindow(test, { inEngine: own });
  } finally {
    await own.close();
  }
}

const focused = (page) => page.evaluate(focusedInPage);

// Asserts that the page's content fits its width.
async function assertNoSidewaysScroll(page) {
  const sideways = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.ok(sideways <= 0, `${sideways} pixels to scroll sideways`);
}

// Asserts that the focus shows where it is, and gives the focused control.
async function focusShown(page) {
  const { focus, shown } = await page.evaluate(focusShownInPage);
  assert.ok(shown, `the focus on ${focus} does not show`);
  return focus;
}
// Done with its command, and the window fitted to what it now shows.
async function settle(page) {
  await page.waitFor(idleInPage);
  await page.evaluate(windowStillInPage);
}

// The open message box, once it is open: its title, its text, whether it
// has the error sign, and where the focus is.
async function openBox(page) {
  await page.waitFor(() => document.getElementById('message').open);
  return page.evaluate(() => ({
    title: document.getElementById('messageTitle').textContent,
    text: document.getElementById('messageText').textContent,
    error: document.getElementById('messageErrorSign').getClientRects().length > 0,
    focus: document.activeElement.id,
  }));
}

// Types an entry as a person does: into the entry, over what it held.
async function typeEntry(page, entry) {
  await page.click('#Edit1');
  await page.press('End');
  for (let left = (await windowState(page)).entry.length; left > 0; left -= 1) {
    await page.press('Backspace');
  }
  await page.type(entry);
}

async function computeAllSteps(page, entry) {
  await typeEntry(page, entry);
  await page.click('#RadioGroup1 input[value="1"]');
  await page.click('#Button1');
  assert.equal((await openBox(page)).text, messages.end);
  await page.press('Enter');
  await settle(page);
}

describe(`in ${engineName}`, { timeout: 300_000 }, () => {
  for (const [where, url] of [
    ['over HTTP', () => site.url],
    ['from its folder', () => fileUrl],
  ]) {
    it(`starts ${where} as the desktop window does, with the focus on "rechnen"`, () =>
      withWindow(
        async (page) => {
          // The window's title is the page's, the mode group's its legend.
          const shown = await page.evaluate(
            (names) => ({
              lang: document.documentElement.lang,
              captions: Object.fromEntries(
                names.map((name) => [
                  name,
                  { Form1: document.title, RadioGroup1: document.querySelector('#RadioGroup1 legend').textContent }[name] ??
                    document.getElementById(name).textContent,
                ]),
              ),
              modes: [...document.querySelectorAll('#RadioGroup1 label')].map((label) => label.textContent),
              entryKeyboard: document.getElementById('Edit1').inputMode,
            }),
            Object.keys(windowLayout.captions),
          );
          assert.deepEqual(shown, { lang: 'de', captions: windowLayout.captions, modes: windowLayout.modes, entryKeyboard: 'numeric' });
          assert.deepEqual(await windowState(page), { lines: [], entry: '1', startNumber: '0', mode: 0 });
          assert.equal(await focused(page), 'Button1');
          await page.press('Enter');
          await settle(page);
          assert.deepEqual((await windowState(page)).lines, firstStepOf1);
        },
        { url: url() },
      ));
  }

  it('lists a run of 0014 one step per command, and ends it with a box', () =>
    withWindow(async (page) => {
      await typeEntry(page, '0014');
      for (let command = 1; command <= 6; command += 1) {
        await page.press('Enter');
        await settle(page);
        assert.deepEqual((await windowState(page)).lines, run0014.slice(0, 6 * command));
      }
      await page.press('Enter');
      assert.deepEqual(await openBox(page), { title: 'Zifferwerk', text: messages.end, error: false, focus: 'messageOk' });
      await page.press('Enter');
      await settle(page);
      assert.deepEqual(await windowState(page), { lines: run0014, entry: '0014', startNumber: '0014', mode: 0 });
      assert.equal(await focused(page), 'Edit1');
    }));

  it('lists all steps of 0014 at once, the whole run behind the end box', () =>
    withWindow(async (page) => {
      await typeEntry(page, '0014');
      await page.click('#RadioGroup1 input[value="1"]');
      await page.click('#Button1');
      assert.equal((await openBox(page)).text, messages.end);
      assert.deepEqual((await windowState(page)).lines, run0014);
      await page.press('Enter');
      await settle(page);
      assert.deepEqual(await windowState(page), { lines: run0014, entry: '0014', startNumber: '0014', mode: 1 });
    }));

  // Behind the box: nothing for a refused entry, the step for four equal
  // digits, whose list is emptied once the box is dismissed.
  for (const { run, text } of [
    { run: transcript.runs['too long'], text: messages.tooLong },
    { run: transcript.runs['four equal digits'], text: messages.invalid },
  ]) {
    const [entry] = run.entries;
    const behind = run.linesAtFirstBox;
    const after = run.entryAfter;
    it(`answers ${entry} with the box "${text.trim()}"`, () =>
      withWindow(async (page) => {
        await typeEntry(page, entry);
        await page.click('#Button1');
        assert.deepEqual(await openBox(page), { title: 'Zifferwerk', text, error: false, focus: 'messageOk' });
        assert.deepEqual((await windowState(page)).lines, behind);
        await page.click('#messageOk');
        await settle(page);
        assert.deepEqual(await windowState(page), { lines: [], entry: after, startNumber: '0', mode: 0 });
      }));
  }

  it('computes on Enter in the entry exactly as on a click, adding no character', async () => {
    const outcomes = [];
    for (const command of [(page) => page.click('#Button1'), (page) => page.press('Enter')]) {
      await withWindow(async (page) => {
        await typeEntry(page, '0014');
        for (let index = 0; index < 3; index += 1) {
          await command(page);
          await settle(page);
        }
        outcomes.push(await windowState(page));
      });
    }
    assert.deepEqual(outcomes[0], { lines: run0014.slice(0, 18), entry: '0014', startNumber: '0014', mode: 0 });
    assert.deepEqual(outcomes[1], outcomes[0]);
  });

  // Commands given while the calculation's bytes are still on their way (a
  // slow network: the server holds them back until the test lets them come)
  // are carried out once it is ready, each with the entry and the mode it
  // was given, and end as on a ready page: the run of 1 goes on from its
  // last difference while "24" shows as the start number; a run of all
  // steps ends in its box before the next command starts a new run.
  for (const { name, commands } of [
    {
      name: 'the entry changed between them',
      commands: [
        { entry: '1', mode: 0, by: 'click' },
        { entry: '24', mode: 0, by: 'click' },
        { entry: '24', mode: 0, by: 'Enter' },
      ],
    },
    {
      name: 'the mode changed between them',
      commands: [
        { entry: '1', mode: 1, by: 'click' },
        { entry: '24', mode: 0, by: 'Enter' },
      ],
    },
  ]) {
    it(`carries out commands given while it starts with their own entries and modes: ${name}`, async () => {
      const give = async (page, { entry, mode, by }) => {
        await typeEntry(page, entry);
        await page.click(`#RadioGroup1 input[value="${mode}"]`);
        if (by === 'Enter') {
          await page.click('#Edit1');
          await page.press('Enter');
        } else {
          await page.click('#Button1');
        }
      };
      // Dismisses each box as it comes until the window is idle; gives the
      // boxes' texts.
      const finish = async (page) => {
        const boxes = [];
        for (;;) {
          await page.waitFor(() => document.getElementById('message').open || document.querySelector('#Form1 .client').getAttribute('aria-busy') !== 'true');
          const box = await page.evaluate(() => document.getElementById('message').open && document.getElementById('messageText').textContent);
          if (!box) {
            break;
          }
          boxes.push(box);
          await page.click('#messageOk');
          await page.waitFor(() => !document.getElementById('message').open);
        }
        await settle(page);
        return boxes;
      };

      const ready = { boxes: [] };
      await withWindow(async (page) => {
        for (const command of commands) {
          await give(page, command);
          ready.boxes.push(...(await finish(page)));
        }
        ready.state = await windowState(page);
      });
      // The ready page as the suite knows it: the run of 1 goes on, or the
      // run of all its steps ends in its box.
      if (commands[0].mode === 0) {
        assert.deepEqual(ready.state.lines.slice(0, 6), firstStepOf1);
      } else {
        assert.deepEqual(ready.boxes, [messages.end]);
      }
      assert.equal(ready.state.startNumber, '24');

      const held = await serveHeldPage((html) => [html.indexOf('<script id="calculationBytes"')]);
      const page = await engine.open(held.url, { loading: true });
      try {
        await page.waitFor(() => document.getElementById('Button1')?.disabled === false);
        for (const command of commands) {
          await give(page, command);
        }
        assert.equal(await page.evaluate(() => document.readyState), 'loading', 'the calculation came before the commands were given');
        assert.deepEqual((await windowState(page)).lines, []);
        held.release(0);
        const boxes = await finish(page);
        assert.deepEqual({ boxes, state: await windowState(page) }, ready);
      } finally {
        await page.close();
        await held.stop();
      }
    });
  }

  // The entry starts as "1" with the cursor at its end. As in the desktop
  // window, a shortcut that would edit it types nothing.
  for (const { keys, entry } of [
    { keys: ['a', 'Shift+Z', ' ', '-', ',', '.', '+'], entry: '1' },
    { keys: ['2', '0', '9'], entry: '1209' },
    { keys: ['Backspace'], entry: '' },
    { keys: ['4', 'Backspace'], entry: '1' },
    { keys: ['Home', '9'], entry: '91' },
    { keys: ['ArrowLeft', 'Delete'], entry: '' },
    { keys: ['Control+a', '7'], entry: '17' },
    { keys: ['Backspace', 'Control+z'], entry: '' },
    { keys: ['Control+x'], entry: '1' },
  ]) {
    const named = keys.map((key) => (key === ' ' ? 'Space' : key)).join(' ');
    it(`takes only digits and plain editing keys in the entry: ${named} leaves "${entry}"`, () =>
      withWindow(async (page) => {
        await page.click('#Edit1');
        await page.press('End');
        for (const key of keys) {
          await page.press(key);
        }
        assert.equal((await windowState(page)).entry, entry);
        assert.equal(await page.evaluate(() => document.getElementById('message').open), false);
      }));
  }

  // Which shortcuts the entry keeps from the browser: only those that edit
  // it. The keys are given to the entry as events, so that the browser's
  // own shortcuts are asked about without being carried out.
  const shortcuts = [
    ...['a', 'c', 'v', 'x', 'y', 'z', 'Z', 'V'].flatMap((key) => [
      { key, ctrlKey: true, dropped: true },
      { key, metaKey: true, dropped: true },
    ]),
    ...['f', 'p', 'r', 's', 'l', 't', 'n', 'w', 'd', 'h', 'j', 'o', 'u', 'q', '+', '-', '=', '0', 'F5']
      .map((key) => ({ key, ctrlKey: true, dropped: false })),
    { key: 'Tab', ctrlKey: true, dropped: false },
    { key: 'PageDown', ctrlKey: true, dropped: false },
    { key: 'f', metaKey: true, dropped: false },
    { key: 'I', ctrlKey: true, shiftKey: true, dropped: false },
    { key: 'F5', dropped: false },
    { key: 'F11', dropped: false },
  ];
  it('keeps only the editing shortcuts from the browser', () =>
    withWindow(async (page) => {
      const outcomes = await page.evaluate(
        (keys) =>
          keys.map(({ dropped, ...init }) => {
            const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
            return { ...init, dropped: !document.getElementById('Edit1').dispatchEvent(event) };
          }),
        shortcuts,
      );
      assert.deepEqual(outcomes, shortcuts);
    }));

  it('does a whole run with the keyboard alone, the focus showing after every key, and reads the list line by line', () =>
    withWindow(async (page) => {
      assert.equal(await focusShown(page), 'Button1');
      await page.press('Tab');
      assert.equal(await focusShown(page), 'Edit1');
      await page.press('Backspace');
      await page.type('0014');
      await page.press('Tab');
      assert.equal(await focusShown(page), 'ListBox1');
      await page.press('Tab');
      assert.equal(await focusShown(page), 'mode');
      await page.press('ArrowDown'); // "alle Schritte zugleich"
      assert.equal(await focusShown(page), 'mode');
      await page.press('Shift+Tab');
      assert.equal(await focusShown(page), 'ListBox1');
      await page.press('Shift+Tab');
      assert.equal(await focusShown(page), 'Edit1');
      await page.press('Enter');
      assert.equal((await openBox(page)).focus, 'messageOk');
      assert.equal(await focusShown(page), 'messageOk');
      await page.press('Enter');
      await settle(page);
      assert.equal(await focusShown(page), 'Edit1');
      assert.deepEqual(await windowState(page), { lines: run0014, entry: '0014', startNumber: '0014', mode: 1 });
      await page.press('Tab');
      assert.equal(await focusShown(page), 'ListBox1');
      for (const key of ['ArrowDown', 'End', 'ArrowUp']) {
        await page.press(key);
        assert.equal(await focusShown(page), 'ListBox1');
      }
      const selected = await page.evaluate(() => {
        const list = document.getElementById('ListBox1');
        const active = document.getElementById(list.getAttribute('aria-activedescendant'));
        const unselected = list.firstElementChild;
        return {
          roles: [list.getAttribute('role'), active.getAttribute('role')],
          text: active.textContent,
          selected: [...list.querySelectorAll('[aria-selected="true"]')].map((option) => option.textContent),
          drawn: getComputedStyle(active).backgroundColor !== getComputedStyle(unselected).backgroundColor,
          inView: active.getBoundingClientRect().bottom <= list.getBoundingClientRect().bottom + 0.5,
        };
      });
      assert.deepEqual(selected, {
        roles: ['listbox', 'option'],
        text: '  6174',
        selected: ['  6174'],
        drawn: true,
        inView: true,
      });
    }));

  const openMenus = (page) =>
    page.evaluate(() => [...document.querySelectorAll('[role="menu"]')].filter((menu) => !menu.hidden).map((menu) => menu.id));

  it('opens each menu under its own item, and closes it on a click elsewhere and on Tab', () =>
    withWindow(async (page) => {
      for (const top of ['Programm1', 'Hilfe1']) {
        await page.click(`#${top}`);
        assert.deepEqual(await openMenus(page), [`${top}Items`]);
        const offset = await page.evaluate((id) => {
          const item = document.getElementById(id).getBoundingClientRect();
          const menu = document.getElementById(`${id}Items`).getBoundingClientRect();
          return { left: menu.left - item.left, top: menu.top - item.bottom };
        }, top);
        assert.ok(Math.abs(offset.left) <= 1 && Math.abs(offset.top) <= 2, `${top}'s menu is off by ${JSON.stringify(offset)}`);
        await page.click('#zahl5');
        assert.deepEqual(await openMenus(page), [], `a click beside ${top}'s menu`);
      }
      await page.click('#Hilfe1');
      await page.press('Tab');
      assert.deepEqual(await openMenus(page), [], 'Tab in the open menu');
    }));

  it('goes round the menu bar with the arrow keys, and gives it one Tab stop', () =>
    withWindow(async (page) => {
      // One stop from the start, before the menu is first used.
      await page.evaluate(() => document.getElementById('Programm1').focus());
      await page.press('Tab');
      assert.ok(!['Programm1', 'Hilfe1'].includes(await focused(page)), 'Tab from the bar went to its other item');
      await page.click('#Programm1');
      await page.press('Escape');
      assert.equal(await focused(page), 'Programm1');
      await page.press('ArrowLeft');
      assert.equal(await focused(page), 'Hilfe1');
      await page.press('ArrowRight');
      assert.equal(await focused(page), 'Programm1');
      await page.press('Tab');
      const afterBar = await focused(page);
      assert.ok(!['Programm1', 'Hilfe1'].includes(afterBar), `Tab went on to ${afterBar}`);
      await page.press('Shift+Tab');
      assert.equal(await focused(page), 'Programm1');
    }));

  it('moves a page of lines on PageDown in the list', () =>
    withWindow(async (page) => {
      await computeAllSteps(page, '0014');
      await page.click('#ListBox1');
      await page.press('Home');
      await page.press('PageDown');
      const moved = await page.evaluate(() => {
        const list = document.getElementById('ListBox1');
        const options = [...list.children];
        const selected = options.findIndex((option) => option.getAttribute('aria-selected') === 'true');
        return { selected, shown: Math.floor(list.clientHeight / options[0].offsetHeight) };
      });
      assert.ok(moved.selected >= moved.shown - 2 && moved.selected < moved.shown, JSON.stringify(moved));
    }));

  // 1234 takes three steps, a few lines more than the list shows; 0024 two,
  // which it shows whole.
  for (const { entry, more } of [
    { entry: '1234', more: true },
    { entry: '0024', more: false },
  ]) {
    it(`shows ${more ? 'a' : 'no'} sign of more lines below after the run of ${entry}`, () =>
      withWindow(async (page) => {
        await computeAllSteps(page, entry);
        assert.equal(await page.evaluate(() => document.getElementById('ListBox1').classList.contains('more-below')), more);
      }));
  }

  // What a paste puts into the entry reaches the calculation as it is, blanks
  // and all, as on the desktop; the error names the arranged text.
  it('hands a pasted " 12" to the calculation untouched', () =>
    withWindow(async (page) => {
      await page.evaluate(() => {
        document.getElementById('Edit1').value = ' 12';
      });
      await page.click('#Button1');
      const box = await openBox(page);
      const [report] = transcript.runs['pasted blank'].boxes;
      assert.deepEqual([box.text, box.error], [report.text, report.error]);
      await page.press('Enter');
      await settle(page);
    }));

  // What a keyboard's suggestions and a phone's compositions put in, given
  // to the entry as the events that they send: only digits pass, and a
  // composition refused leaves the entry and its cursor as they were.
  it('refuses a replacement or a composition that is not all digits, the cursor back in its place', () =>
    withWindow(async (page) => {
      const outcomes = await page.evaluate(() => {
        const entry = document.getElementById('Edit1');
        const refused = (inputType, data) =>
          !entry.dispatchEvent(new InputEvent('beforeinput', { inputType, data, bubbles: true, cancelable: true }));
        const composed = (data) => {
          entry.value = '12';
          entry.setSelectionRange(1, 1);
          entry.dispatchEvent(new CompositionEvent('compositionstart', { data: '', bubbles: true }));
          entry.value = `1${data}2`; // as the keyboard puts it in while composing
          entry.setSelectionRange(1 + data.length, 1 + data.length);
          entry.dispatchEvent(new CompositionEvent('compositionend', { data, bubbles: true }));
          return `${entry.value} ${entry.selectionStart}-${entry.selectionEnd}`;
        };
        return {
          replacedByLetter: refused('insertReplacementText', 'a'),
          replacedByDigits: refused('insertReplacementText', '42'),
          typedLetter: refused('insertText', 'a4'),
          composedLetterAndDigit: composed('a4'),
          composedDigits: composed('34'),
        };
      });
      assert.deepEqual(outcomes, {
        replacedByLetter: true,
        replacedByDigits: false,
        typedLetter: true,
        composedLetterAndDigit: '12 1-1',
        composedDigits: '1342 3-3',
      });
    }));

  it('runs no command on an Enter that ends a composition', () =>
    withWindow(async (page) => {
      await page.evaluate(() =>
        document
          .getElementById('Edit1')
          .dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', isComposing: true, bubbles: true, cancelable: true })),
      );
      await settle(page);
      assert.deepEqual(await windowState(page), { lines: [], entry: '1', startNumber: '0', mode: 0 });
    }));

  it('shows the About box from the menu, and closes it with Enter', () =>
    withWindow(async (page) => {
      await page.click('#Hilfe1');
      await page.click('#About1');
      const box = await openBox(page);
      assert.ok(box.text.includes('Kaprekar'), box.text);
      assert.deepEqual([box.title, box.error, box.focus], ['Zifferwerk', false, 'messageOk']);
      await page.press('Enter');
      await settle(page);
      assert.equal(await page.evaluate(() => document.getElementById('message').open), false);
    }));

  // A tab with nothing before the page in its history, as a link opens one
  // in a new tab, is the program's window: "beenden" closes it.
  it('"beenden" closes a tab with nothing before the page in its history', { skip: inWebKit && 'WebKitWebDriver opens every page after a blank one, in its history' }, async () => {
    const page = await engine.open(site.url);
    try {
      await page.waitFor(() => !document.getElementById('Button1').disabled);
      await page.click('#Programm1');
      // The click may not hear back from a page that it closes.
      await page.click('#beenden1').catch(() => {});
      assert.equal(await until(() => page.closed(), 'the tab to close'), true);
    } finally {
      await page.close().catch(() => {});
    }
  });

  // A tab with more than one page in its history may not be closed by the
  // page: "beenden" starts it afresh there, with nothing of the run restored.
  it('"beenden" in a tab with history starts the page afresh, entry and mode too', () =>
    withWindow(async (page) => {
      await page.goto(`${site.url}?noch-einmal`);
      await page.waitFor(() => !document.getElementById('Button1').disabled);
      await computeAllSteps(page, '2111');
      await typeEntry(page, '4');
      await page.evaluate(() => {
        window.beforeQuitting = true;
      });
      await page.click('#Programm1');
      await page.click('#beenden1');
      await page.waitFor(() => !window.beforeQuitting && !document.getElementById('Button1').disabled);
      assert.deepEqual(await windowState(page), { lines: [], entry: '1', startNumber: '0', mode: 0 });
    }));

  // The window scales to the viewport; on a phone the list grows to show
  // a whole run (where the engine can show a phone's width: MiniBrowser's
  // window is wider).
  for (const [width, height, wholeRun] of [
    [320, 568, false],
    [800, 600, false],
    [390, 844, true],
  ]) {
    it(`leaves nothing overlapping or outside at ${width} x ${height}${wholeRun ? ', a whole run in view' : ''}`, (t) =>
      withWindow(
        async (page) => {
          const shown = page.viewport;
          if (shown.width !== width || shown.height !== height) {
            t.diagnostic(`the engine shows ${shown.width} x ${shown.height}`);
          }
          await computeAllSteps(page, '0014');
          assert.deepEqual(await page.evaluate(overlapsInPage), []);
          const frame = await page.evaluate(() => {
            const box = document.getElementById('Form1').getBoundingClientRect();
            return [box.left, box.top, box.right, box.bottom].map(Math.round);
          });
          assert.ok(frame[0] >= 0 && frame[1] >= 0 && frame[2] <= shown.width && frame[3] <= shown.height, `window at ${frame}`);
          if (wholeRun && shown.width === width) {
            assert.deepEqual(await page.evaluate(listInViewInPage), { lines: run0014.length, inView: true, moreBelow: false });
          }
        },
        { width, height },
      ));
  }

  // A reader's minimum font size: the whole window grows with its text
  // where that is larger than the window's own (20 pixels, a quarter more
  // than the reader's 16).
  for (const size of [16, 24]) {
    it(`grows the whole window with a minimum font size of ${size}, nothing overlapping`, { skip: inWebKit && 'MiniBrowser takes no minimum font size' }, async () => {
      await withOwnEngine({ minimumFontSize: size }, async (page) => {
        // Glyphs on whole pixels make the page's measure of its text a few
        // percent out.
        const width = await page.evaluate(() => document.getElementById('Form1').offsetWidth);
        const text = Math.max(size, 1.25 * 16);
        assert.ok(Math.abs(width / ((pageWindow.width * text) / pageWindow.text) - 1) < 0.03, `window ${width}`);
        await computeAllSteps(page, '0014');
        assert.deepEqual(await page.evaluate(overlapsInPage), []);
      });
    });
  }

  // Zoom: a CSS pixel takes zoom times a device pixel, and the viewport is as
  // many CSS pixels fewer. The window's text follows the reader's, so it
  // doubles at 200 % on every common screen, and is at least the reader's
  // at 100 %. A screen's own scale (2 on a 4K screen) is zoomed further.
  for (const [width, height, screenScale = 1] of [
    [1024, 600],
    [1280, 720],
    [1366, 657],
    [1536, 730],
    [1920, 960],
    [2560, 1297],
    [3840, 2160],
    [3840, 2160, 2],
  ]) {
    it(`doubles its text at 200 % zoom on a ${width} x ${height} screen${screenScale > 1 ? ` at scale ${screenScale}` : ''}`, { skip: inWebKit && cannotZoom }, async () => {
      const sizes = [];
      for (const zoom of [screenScale, 2 * screenScale]) {
        await withWindow(
          async (page) => {
            sizes.push(
              await page.evaluate(() => {
                const drawn = (id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize) * devicePixelRatio;
                const reader = parseFloat(getComputedStyle(document.documentElement).fontSize) * devicePixelRatio;
                return { entry: drawn('Edit1'), list: drawn('ListBox1'), reader, scale: devicePixelRatio };
              }),
            );
          },
          { width, height, zoom },
        );
      }
      const [before, zoomed] = sizes;
      assert.equal(zoomed.scale, 2 * screenScale, 'the engine did not zoom');
      assert.ok(before.entry >= before.reader, JSON.stringify(sizes));
      assert.ok(zoomed.entry >= 1.9 * before.entry && zoomed.list >= 1.9 * before.list, JSON.stringify(sizes));
    });
  }

  it('fits 320 pixels at 400 % zoom on a 1280 x 1024 screen: nothing clipped, nothing to scroll sideways', { skip: inWebKit && cannotZoom }, async () => {
    await withWindow(
      async (page) => {
        await computeAllSteps(page, '0014');
        assert.deepEqual(await page.evaluate(overlapsInPage), []);
        await assertNoSidewaysScroll(page);
      },
      { width: 1280, height: 1024, zoom: 4 },
    );
  });

  // WCAG's text spacing, as a reader's own style sets it: captions grow to
  // their text, and the window with them.
  for (const [width, height] of [
    [800, 600],
    [390, 844],
  ]) {
    it(`loses nothing to a reader's text spacing at ${width} x ${height}`, () =>
      withWindow(
        async (page) => {
          await page.evaluate(spaceTextInPage);
          await page.evaluate(windowStillInPage);
          await computeAllSteps(page, '0014');
          assert.deepEqual(await page.evaluate(overlapsInPage), []);
          await assertNoSidewaysScroll(page);
        },
        { width, height },
      ));
  }

  // A teacher copies a run: the lines dragged over, one per line, at the
  // window's size on a laptop. Selecting everything keeps captions apart.
  it('copies the list lines dragged over, one per line, and keeps captions apart in a selection of all', () =>
    withWindow(
      async (page) => {
        await computeAllSteps(page, '0014');
        const [from, to] = await page.evaluate(() => {
          const lines = document.querySelectorAll('#ListBox1 [role="option"]');
          const [first, last] = [lines[0], lines[4]].map((line) => line.getBoundingClientRect());
          return [
            { x: first.left + 1, y: first.top + first.height / 2 },
            { x: last.right - 1, y: last.top + last.height / 2 },
          ];
        });
        await page.drag(from, to);
        const dragged = await page.evaluate(() => getSelection().toString());
        assert.deepEqual(dragged.replace(/\n$/, '').split('\n'), run0014.slice(0, 5));
        await page.click('#ListBox1');
        await page.press('Control+a');
        const all = (await page.evaluate(() => getSelection().toString())).split('\n').map((line) => line.trim());
        // Firefox selects no button's caption.
        const { captions, modes } = windowLayout;
        for (const caption of [captions.Label1, captions.zahl5, modes[0]]) {
          assert.ok(all.includes(caption), `"${caption}" not on a line of its own: ${JSON.stringify(all)}`);
        }
      },
      { width: 1366, height: 657 },
    ));

  it('follows a dark colour scheme: light text on dark, in the window and its box', () =>
    withOwnEngine({ dark: true }, async (page) => {
      await assertLightOnDark(page, ['#Label1', '#Edit1', '#Button1', '#ListBox1', '#RadioGroup1 label', '#Programm1']);
      await page.click('#RadioGroup1 input[value="1"]');
      await page.click('#Button1');
      await openBox(page);
      await assertLightOnDark(page, ['#messageText', '#messageOk']);
      await page.press('Enter');
      await settle(page);
      await assertLightOnDark(page, ['#ListBox1 [role="option"]']);
    }));

  it('prints the entry, the start number and every line of an all-steps run', (t) =>
    withWindow(async (page) => {
      await computeAllSteps(page, '0014');
      const pdf = await page.pdf();
      if (!pdf) {
        t.skip('this engine\'s driver cannot print');
        return;
      }
      const folder = await mkdtemp(join(tmpdir(), 'zifferwerk-print-'));
      try {
        const file = join(folder, 'print.pdf');
        await writeFile(file, pdf);
        const { stdout } = await promisify(execFile)('pdftotext', ['-layout', file, '-']);
        const printed = stdout.split('\n').map((line) => line.trim()).filter(Boolean);
        const { captions } = windowLayout;
        for (const caption of [captions.Label1, captions.zahl5]) {
          assert.ok(printed.some((line) => line.replace(/\s+/g, ' ').includes(`${caption} 0014`)), stdout);
        }
        for (const unprinted of [captions.Programm1, captions.Button1]) {
          assert.ok(!stdout.includes(unprinted), `"${unprinted}" is printed`);
        }
        const listed = run0014.map((line) => line.trim()).filter(Boolean);
        const start = printed.indexOf('Schritt 1');
        assert.deepEqual(printed.slice(start, start + listed.length), listed);
        // One sheet holds it all: no sheet follows with nothing on it.
        const { stdout: info } = await promisify(execFile)('pdfinfo', [file]);
        assert.equal(info.match(/^Pages:\s+(\d+)$/m)?.[1], '1', info);
      } finally {
        await rm(folder, { recursive: true, force: true });
      }
    }));

  it('sends each file once on a first visit, and then calculates offline', async (t) => {
    const log = [];
    const served = await serveSite({ log });
    try {
      await withWindow(
        async (page) => {
          await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          t.diagnostic(`first visit: ${log.join(', ')}`);
          // MiniBrowser's session for a driver keeps no HTTP cache, so its
          // worker cannot ask whether the page's copies are still good.
          if (log.some((line) => line.endsWith(' 304'))) {
            const bodies = sentBodies(log);
            assert.deepEqual(bodies, [...new Set(bodies)], 'a body sent twice');
          } else {
            assert.equal(engineName, 'webkit', 'no request was conditional');
          }
          await served.stop();
          await page.goto(served.url);
          await page.waitFor(() => !document.getElementById('Button1').disabled);
          await computeAllSteps(page, '0014');
          assert.equal((await windowState(page)).lines.length, run0014.length);
        },
        { url: served.url },
      );
    } finally {
      await served.stop();
    }
  });
});
