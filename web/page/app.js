// The window of Zifferwerk in the browser: the page's controls, wired to the
// calculation, which runs as WebAssembly (calculation.js). A command runs to
// its end at once and hands the page what it did to the window; the page
// shows that in order and waits at each message box until it is dismissed.
import { startCalculation } from './calculation.js';
import { MenuBar } from './menubar.js';
import { MessageBox } from './messagebox.js';

const Form1 = document.getElementById('Form1');
const Button1 = document.getElementById('Button1');
const Edit1 = document.getElementById('Edit1');
const zahl1 = document.getElementById('zahl1');
const zahl5 = document.getElementById('zahl5');
const ListBox1 = document.getElementById('ListBox1');
const RadioGroup1 = document.getElementById('RadioGroup1');
// The controls, busy while a command runs; the announcement and the message
// box are outside it, so that nothing busy holds back what they say.
const client = Form1.querySelector('.client');
const announcement = document.getElementById('announcement');
const messageBox = new MessageBox(document.getElementById('message'));

// The style sizes the window from the reader's text size and the viewport's
// width (style.css). What only the script can measure: the width without a
// scroll bar, which 100vw counts; a minimum size at which the browser draws
// text, which the window's text then never falls below; and the window's
// width in its own pixels, where a reader's text spacing has widened it.
function followViewport() {
  const viewport = document.documentElement;
  viewport.style.setProperty('--viewport-width', `${viewport.clientWidth}px`);
  const style = getComputedStyle(Form1);
  const textSize = Number(style.getPropertyValue('--text-size'));
  const designed = Number(style.getPropertyValue('--client-width'));
  const pixel = parseFloat(style.fontSize) / textSize;
  // Within a hundredth of the designed width is a rounding of the text's
  // size (Firefox's to a sixtieth of a pixel), not a wider caption.
  const width = Form1.getBoundingClientRect().width / pixel;
  Form1.style.setProperty('--window-width', width < 1.01 * designed ? designed : Math.ceil(width));
  Form1.style.setProperty('--minimum-px', `${smallestDrawnText() / textSize}px`);
  stepList.showWhetherMoreBelow();
}

// The size at which the browser draws the smallest text: a line of digits
// two pixels high, measured against the same line at a size beyond any
// minimum (Firefox applies a reader's minimum font size only as it draws,
// and reports the page's own size).
function smallestDrawnText() {
  const lineWidth = (fontSize) => {
    const line = document.createElement('span');
    line.textContent = '0123456789';
    Object.assign(line.style, { position: 'absolute', visibility: 'hidden', whiteSpace: 'nowrap', fontSize });
    Form1.append(line);
    const lineBox = line.getBoundingClientRect();
    line.remove();
    return lineBox.width;
  };
  const beyondAnyMinimum = 100;
  return (beyondAnyMinimum * lineWidth('2px')) / lineWidth(`${beyondAnyMinimum}px`);
}

// The step list: one option for each line, the line's text with its spaces.
// Like the desktop list it does not follow the lines it is given; a click or
// the arrow keys select a line. A shadow at its foot says that it holds more
// lines below, where a phone's scroll bar stays hidden until touched.
const stepList = {
  add(line) {
    const option = document.createElement('div');
    // ARIA as attributes: Firefox reflects it in properties only since 119.
    option.setAttribute('role', 'option');
    option.id = `step${ListBox1.childElementCount}`;
    option.setAttribute('aria-selected', 'false');
    option.textContent = line;
    if (line.trim() === '') {
      option.setAttribute('aria-label', 'Leerzeile'); // a screen reader says nothing for a space
    }
    ListBox1.append(option);
    stepList.showWhetherMoreBelow();
  },
  clear() {
    ListBox1.replaceChildren();
    ListBox1.removeAttribute('aria-activedescendant');
    stepList.showWhetherMoreBelow();
  },
  showWhetherMoreBelow() {
    const hidden = ListBox1.scrollHeight - ListBox1.scrollTop - ListBox1.clientHeight;
    ListBox1.classList.toggle('more-below', hidden > 1);
  },
  select(option) {
    if (!option) {
      return;
    }
    ListBox1.querySelector('[aria-selected="true"]')?.setAttribute('aria-selected', 'false');
    option.setAttribute('aria-selected', 'true');
    ListBox1.setAttribute('aria-activedescendant', option.id);
    option.scrollIntoView({ block: 'nearest' });
  },
  onKey(event) {
    const options = [...ListBox1.children];
    if (options.length === 0) {
      return;
    }
    const current = options.findIndex((option) => option.getAttribute('aria-selected') === 'true');
    const page = Math.max(1, Math.floor(ListBox1.clientHeight / options[0].offsetHeight) - 1);
    const target = {
      ArrowDown: current + 1,
      ArrowUp: current - 1,
      PageDown: current + page,
      PageUp: current - page,
      Home: 0,
      End: options.length - 1,
    }[event.key];
    if (target === undefined) {
      return;
    }
    event.preventDefault();
    stepList.select(options[Math.min(options.length - 1, Math.max(0, target))]);
  },
};

// What a screen reader hears of a command, once: a new start number as the
// window labels it ("Startnummer: 0014"), then each step's result in the
// calculation's sentence ("Schritt 3: 8721 minus 1278 gleich 7443"), said
// politely when the command's lines are listed, and again in the box that
// follows them.
const announcer = {
  sentences: [],
  take(sentence) {
    announcer.sentences.push(sentence);
  },
  showStartNumber(text) {
    if (zahl1.value !== text) {
      announcer.sentences.push(`${zahl5.textContent} ${text}`);
    }
    zahl1.value = text;
  },
  // Says the sentences gathered since the last time; returns them.
  announce() {
    const said = announcer.sentences.join('. ');
    announcer.sentences = [];
    if (said) {
      announcement.textContent = `${said}.`;
    }
    return said;
  },
};

// What the calculation did to the window during one command, in order; a
// message box waits for the user before what comes after it is shown.
let changes = [];

// The window as the calculation sees it: what it calls.
const calcWindow = {
  setEntry: (text) => changes.push(() => (Edit1.value = text)),
  setStartNumber: (text) => changes.push(() => announcer.showStartNumber(text)),
  addStepLine: (line) => changes.push(() => stepList.add(line)),
  stepListed: (sentence) => changes.push(() => announcer.take(sentence)),
  clearStepLines: () => changes.push(() => stepList.clear()),
  showMessage: (text, error) =>
    changes.push(() => messageBox.show(text, { error, context: announcer.announce() })),
};

const modeIndex = () => Number(RadioGroup1.querySelector('input:checked')?.value ?? 0);

// Every start is a first start: a browser that restores form fields on a
// reload (Firefox, after "beenden" in a tab) gets the first mode back. The
// entry's own autocomplete="off" keeps it from being restored.
for (const mode of RadioGroup1.querySelectorAll('input')) {
  mode.checked = mode.defaultChecked;
}

let calculation = null;
let commandRunning = false;
// The commands given while the calculation still compiles, carried out in
// order once it is ready; meanwhile the controls are busy.
const commandsWaiting = [];

// What the page says when something other than the calculation's own
// errors goes wrong: the WebAssembly failing (out of memory, say) or the
// page itself. The details go to the console.
function reportFailure(error) {
  console.error(error);
  return messageBox.show('Zifferwerk konnte diesen Befehl nicht ausführen. Laden Sie die Seite neu.', {
    error: true,
  });
}

// Runs a command of the calculation, then shows what it did to the window.
// Whatever goes wrong is said in German in an error box; no promise is left
// to fail unheard.
async function run(command) {
  if (!calculation) {
    commandsWaiting.push(command);
    client.setAttribute('aria-busy', 'true');
    return;
  }
  if (commandRunning) {
    return;
  }
  commandRunning = true;
  client.setAttribute('aria-busy', 'true');
  changes = [];
  try {
    try {
      command(calculation);
    } catch (error) {
      // What the command did before it failed still shows, then the box.
      changes.push(() => reportFailure(error));
    }
    for (const change of changes) {
      await change();
    }
    announcer.announce();
  } catch (error) {
    await reportFailure(error);
  } finally {
    changes = [];
    commandRunning = false;
    client.setAttribute('aria-busy', 'false');
  }
}

// "rechnen" hands the calculation the entry and the mode as they are when it
// is given, whenever the calculation carries it out; "About" nothing.
const Button1Click = () => {
  const entry = Edit1.value;
  const mode = modeIndex();
  return (commands) => commands.Button1Click(entry, mode);
};
const About1Click = (commands) => commands.About1Click();

// Enter in the entry computes; the rest of the key filter is keyfilter.js.
Edit1.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    // No keypress follows, so the Enter does not reach a box this command shows.
    event.preventDefault();
    run(Button1Click());
  }
});

Button1.addEventListener('click', () => run(Button1Click()));
ListBox1.addEventListener('keydown', (event) => stepList.onKey(event));
ListBox1.addEventListener('click', (event) => stepList.select(event.target.closest('[role="option"]')));
ListBox1.addEventListener('scroll', () => stepList.showWhetherMoreBelow(), { passive: true });

// "beenden" closes the window where the browser lets a page do so (an
// installed app's own window); in a tab it ends this run of the program, and
// the page starts afresh.
function quit() {
  window.close();
  if (!window.closed) {
    window.location.reload();
  }
}

// What each menu item does, by its command's name in the layout; the build
// stops where the two differ.
const menuCommands = {
  beenden1Click: quit,
  Hilfe2Click: () => window.open('hilfe.html', '_blank', 'noopener'),
  About1Click: () => run(About1Click),
};
new MenuBar(document.getElementById('MainMenu1'), menuCommands);

// Measuring the viewport, or focusing, while this script runs would lay out
// the page before its first frame does; both wait for that frame, and come
// before it is drawn: a ResizeObserver hears of the window's first size then.
new ResizeObserver(followViewport).observe(Form1);
window.addEventListener('resize', followViewport);

// The window takes commands as soon as this script has run; the calculation
// starts once the page is parsed, and carries out a command given before
// then once it is ready.
async function startWindow() {
  Button1.disabled = false;
  requestAnimationFrame(() => {
    if (document.activeElement === document.body) {
      Button1.focus();
    }
  });
  try {
    calculation = await startCalculation(calcWindow);
  } catch (error) {
    console.error(error);
    Button1.disabled = true;
    client.setAttribute('aria-busy', 'false');
    await messageBox.show(
      'Zifferwerk kann in diesem Browser nicht rechnen: Der Browser führt das Rechenwerk ' +
        '(WebAssembly) nicht aus. Versuchen Sie es mit einem aktuellen Browser.',
      { error: true },
    );
    return;
  }
  for (const command of commandsWaiting.splice(0)) {
    await run(command);
  }
}
startWindow();

// Served over HTTPS or from this machine, the page keeps its files for use
// without a network, and can be installed as an app. Opened from a folder it
// can do neither, and does not ask the browser to.
// Every visit asks the server for the worker, past any cache: a new build's
// worker then installs, and the next visit shows the new build. That waits
// until the page has loaded, so that it does not hold up "rechnen".
window.addEventListener('load', async () => {
  if (location.protocol === 'file:') {
    return;
  }
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  if ('serviceWorker' in navigator && window.isSecureContext) {
    try {
      const registration = await navigator.serviceWorker.register('sw.js');
      await registration.update();
    } catch (error) {
      console.warn('Zifferwerk: ohne Offline-Betrieb oder ohne Aktualisierung:', error);
    }
  }
});
