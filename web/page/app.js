'use strict';
// The window of Zifferwerk in the browser: the page's controls, wired to the
// calculation, which runs as WebAssembly (zifferwerk.js) and sees the
// controls through Module.page.

const Form1 = document.getElementById('Form1');
const Button1 = document.getElementById('Button1');
const Edit1 = document.getElementById('Edit1');
const zahl1 = document.getElementById('zahl1');
const ListBox1 = document.getElementById('ListBox1');
const RadioGroup1 = document.getElementById('RadioGroup1');
const messageBox = new MessageBox(document.getElementById('message'));

// The window's size at scale 1: the menu bar and the client area.
const windowSize = { width: 241, height: 244 };

// The largest scale, never below 1, at which the whole window fits the
// viewport, so that it is legible from a phone to a projector.
function fitWindowToViewport() {
  const viewport = document.documentElement;
  const scale = Math.max(
    1,
    Math.min(viewport.clientWidth / windowSize.width, viewport.clientHeight / windowSize.height),
  );
  const left = Math.max(0, (viewport.clientWidth - windowSize.width * scale) / 2);
  const top = Math.max(0, (viewport.clientHeight - windowSize.height * scale) / 2);
  viewport.style.setProperty('--scale', scale);
  Form1.style.setProperty('--left', `${left}px`);
  Form1.style.setProperty('--top', `${top}px`);
}

// The step list: one option for each line, the line's text with its spaces.
// Like the desktop list it does not follow the lines it is given; a click or
// the arrow keys select a line.
const stepList = {
  add(line) {
    const option = document.createElement('div');
    option.role = 'option';
    option.id = `step${ListBox1.childElementCount}`;
    option.ariaSelected = 'false';
    option.textContent = line;
    if (line.trim() === '') {
      option.ariaLabel = 'Leerzeile'; // a screen reader says nothing for a space
    }
    ListBox1.append(option);
  },
  clear() {
    ListBox1.replaceChildren();
    ListBox1.removeAttribute('aria-activedescendant');
  },
  select(option) {
    if (!option) {
      return;
    }
    ListBox1.querySelector('[aria-selected="true"]')?.setAttribute('aria-selected', 'false');
    option.ariaSelected = 'true';
    ListBox1.setAttribute('aria-activedescendant', option.id);
    option.scrollIntoView({ block: 'nearest' });
  },
  onKey(event) {
    const options = [...ListBox1.children];
    if (options.length === 0) {
      return;
    }
    const current = options.findIndex((option) => option.ariaSelected === 'true');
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

// What the calculation reads and writes: the texts as Windows-1252 bytes.
const page = {
  entryBytes: () => windows1252.encode(Edit1.value),
  setEntryBytes: (bytes) => {
    Edit1.value = windows1252.decode(bytes);
  },
  setStartNumberBytes: (bytes) => {
    zahl1.value = windows1252.decode(bytes);
  },
  addStepLineBytes: (bytes) => stepList.add(windows1252.decode(bytes)),
  clearStepLines: () => stepList.clear(),
  modeIndex: () => Number(RadioGroup1.querySelector('input:checked')?.value ?? 0),
  showMessageBytes: (bytes, error) => messageBox.show(windows1252.decode(bytes), { error }),
};

let calculation = null;
let commandRunning = false;

// Runs a command of the calculation; it may wait inside for a message box.
async function run(command) {
  if (!calculation || commandRunning) {
    return;
  }
  commandRunning = true;
  Form1.ariaBusy = 'true';
  try {
    await calculation.ccall(command, null, [], [], { async: true });
  } finally {
    commandRunning = false;
    Form1.ariaBusy = 'false';
  }
}

// The key filter: what the user types into the entry passes only as digits;
// pasted or dropped text passes as it is. Backspace and Delete delete, and
// Enter computes.
const typedInput = new Set(['insertText', 'insertReplacementText']);
const onlyDigits = (text) => /^[0-9]*$/.test(text ?? '');

Edit1.addEventListener('beforeinput', (event) => {
  if (typedInput.has(event.inputType) && !onlyDigits(event.data)) {
    event.preventDefault();
  }
});

// A phone keyboard composes what it types; its composition cannot be refused
// on the way in, so a composed text with anything but digits is taken back.
let beforeComposition = null;
Edit1.addEventListener('compositionstart', () => {
  beforeComposition = {
    value: Edit1.value,
    start: Edit1.selectionStart,
    end: Edit1.selectionEnd,
  };
});
Edit1.addEventListener('compositionend', (event) => {
  if (beforeComposition && !onlyDigits(event.data)) {
    Edit1.value = beforeComposition.value;
    Edit1.setSelectionRange(beforeComposition.start, beforeComposition.end);
  }
  beforeComposition = null;
});

Edit1.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    // No keypress follows, so the Enter does not reach a box this command shows.
    event.preventDefault();
    run('zifferwerk_Button1Click');
  }
});

Button1.addEventListener('click', () => run('zifferwerk_Button1Click'));
ListBox1.addEventListener('keydown', (event) => stepList.onKey(event));
ListBox1.addEventListener('click', (event) => stepList.select(event.target.closest('[role="option"]')));

// "beenden" closes the window where the browser lets a page do so (an
// installed app's own window); in a tab it ends this run of the program, and
// the page starts afresh.
function quit() {
  window.close();
  if (!window.closed) {
    window.location.reload();
  }
}

new MenuBar(document.getElementById('MainMenu1'), {
  beenden1: quit,
  Hilfe2: () => window.open('hilfe.html', '_blank', 'noopener'),
  About1: () => run('zifferwerk_About1Click'),
});

fitWindowToViewport();
window.addEventListener('resize', fitWindowToViewport);

createZifferwerk({ page }).then(
  (module) => {
    calculation = module;
    Button1.disabled = false;
    if (document.activeElement === document.body) {
      Button1.focus();
    }
  },
  (error) => {
    messageBox.show(`Zifferwerk kann in diesem Browser nicht rechnen: ${error}`, { error: true });
  },
);

// Served over HTTPS or from this machine, the page keeps its files for use
// without a network, and can be installed as an app.
if ('serviceWorker' in navigator && window.isSecureContext && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
