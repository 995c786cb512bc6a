// The step list and what a screen reader hears of a command.

// The list: one option for each line, the line's text with its spaces. Like
// the desktop list it does not follow the lines it is given; a click or the
// arrow keys select a line. A shadow at its foot says that it holds more
// lines below, where a phone's scroll bar stays hidden until touched.
export class StepList {
  constructor(list) {
    this.list = list;
  }

  add(line) {
    const option = document.createElement('div');
    // ARIA as attributes: Firefox reflects it in properties only since 119.
    option.setAttribute('role', 'option');
    option.id = `step${this.list.childElementCount}`;
    option.setAttribute('aria-selected', 'false');
    option.textContent = line;
    if (line.trim() === '') {
      option.setAttribute('aria-label', 'Leerzeile'); // a screen reader says nothing for a space
    }
    this.list.append(option);
    this.showWhetherMoreBelow();
  }

  clear() {
    this.list.replaceChildren();
    this.list.removeAttribute('aria-activedescendant');
    this.showWhetherMoreBelow();
  }

  showWhetherMoreBelow() {
    const hidden = this.list.scrollHeight - this.list.scrollTop - this.list.clientHeight;
    this.list.classList.toggle('more-below', hidden > 1);
  }

  select(option) {
    if (!option) {
      return;
    }
    this.list.querySelector('[aria-selected="true"]')?.setAttribute('aria-selected', 'false');
    option.setAttribute('aria-selected', 'true');
    this.list.setAttribute('aria-activedescendant', option.id);
    option.scrollIntoView({ block: 'nearest' });
  }

  onKey(event) {
    const options = [...this.list.children];
    if (options.length === 0) {
      return;
    }
    const current = options.findIndex((option) => option.getAttribute('aria-selected') === 'true');
    const page = Math.max(1, Math.floor(this.list.clientHeight / options[0].offsetHeight) - 1);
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
    this.select(options[Math.min(options.length - 1, Math.max(0, target))]);
  }
}

// What a screen reader hears of a command, once: a new start number as the
// window labels it ("Startnummer: 0014"), then each step's result in the
// calculation's sentence ("Schritt 3: 8721 minus 1278 gleich 7443"), said
// politely when the command's lines are listed, and again in the box that
// follows them.
export class Announcer {
  // region: where it is said; startNumber, the field that shows the start
  // number, and its label.
  constructor({ region, startNumber, startNumberLabel }) {
    Object.assign(this, { region, startNumber, startNumberLabel });
    this.sentences = [];
  }

  take(sentence) {
    this.sentences.push(sentence);
  }

  showStartNumber(text) {
    if (this.startNumber.value !== text) {
      this.sentences.push(`${this.startNumberLabel.textContent} ${text}`);
    }
    this.startNumber.value = text;
  }

  // Says the sentences gathered since the last time; returns them.
  announce() {
    const said = this.sentences.join('. ');
    this.sentences = [];
    if (said) {
      this.region.textContent = `${said}.`;
    }
    return said;
  }
}
