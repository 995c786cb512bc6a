// The window of Zifferwerk in the browser: the page's controls, wired to the
// calculation, which runs as WebAssembly (calculation.js), through the
// command queue (commandqueue.js), with the step list and what a screen
// reader hears (steplist.js), the menu bar, the message box, and the
// window's size (viewport.js).
import { startCalculation } from './calculation.js';
import { CommandQueue } from './commandqueue.js';
import { MenuBar } from './menubar.js';
import { MessageBox } from './messagebox.js';
import { Announcer, StepList } from './steplist.js';
import { followViewport } from './viewport.js';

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
const stepList = new StepList(ListBox1);
const announcer = new Announcer({ region: announcement, startNumber: zahl1, startNumberLabel: zahl5 });
const queue = new CommandQueue({ busy: client, messageBox, announcer });

// The window as the calculation sees it: what it calls, each a change that
// the queue shows once the command has run.
const calcWindow = {
  setEntry: (text) => queue.change(() => (Edit1.value = text)),
  setStartNumber: (text) => queue.change(() => announcer.showStartNumber(text)),
  addStepLine: (line) => queue.change(() => stepList.add(line)),
  stepListed: (sentence) => queue.change(() => announcer.take(sentence)),
  clearStepLines: () => queue.change(() => stepList.clear()),
  showMessage: (text, error) =>
    queue.change(() => messageBox.show(text, { error, context: announcer.announce() })),
};

const modeIndex = () => Number(RadioGroup1.querySelector('input:checked')?.value ?? 0);

// Every start is a first start: a browser that restores form fields on a
// reload (Firefox, after "beenden" in a tab) gets the first mode back. The
// entry's own autocomplete="off" keeps it from being restored.
for (const mode of RadioGroup1.querySelectorAll('input')) {
  mode.checked = mode.defaultChecked;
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
    queue.run(Button1Click());
  }
});

Button1.addEventListener('click', () => queue.run(Button1Click()));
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
  About1Click: () => queue.run(About1Click),
};
new MenuBar(document.getElementById('MainMenu1'), menuCommands);

// Measuring the viewport, or focusing, while this script runs would lay out
// the page before its first frame does; both wait for that frame, and come
// before it is drawn: a ResizeObserver hears of the window's first size then.
const fitViewport = () => {
  followViewport(Form1);
  stepList.showWhetherMoreBelow();
};
new ResizeObserver(fitViewport).observe(Form1);
window.addEventListener('resize', fitViewport);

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
  let calculation = null;
  try {
    calculation = await startCalculation(calcWindow);
  } catch (error) {
    console.error(error);
    Button1.disabled = true;
    queue.abandon();
    await messageBox.show(
      'Zifferwerk kann in diesem Browser nicht rechnen: Der Browser führt das Rechenwerk ' +
        '(WebAssembly) nicht aus. Versuchen Sie es mit einem aktuellen Browser.',
      { error: true },
    );
    return;
  }
  await queue.start(calculation);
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
