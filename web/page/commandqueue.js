// The calculation's commands, one at a time. A command runs to its end at
// once and hands the page what it did to the window, as changes; the queue
// then shows them in order, waiting at each message box until it is
// dismissed. A command given before the calculation has started waits for
// it, the controls busy meanwhile.
export class CommandQueue {
  // busy: the element whose aria-busy says that a command is on its way;
  // messageBox shows the failures, announcer says the steps.
  constructor({ busy, messageBox, announcer }) {
    Object.assign(this, { busy, messageBox, announcer });
    this.calculation = null;
    this.running = false;
    this.waiting = [];
    this.changes = [];
  }

  // One change that the command under way made to the window.
  change(show) {
    this.changes.push(show);
  }

  // What the page says when something other than the calculation's own
  // errors goes wrong: the WebAssembly failing (out of memory, say) or the
  // page itself. The details go to the console.
  reportFailure(error) {
    console.error(error);
    return this.messageBox.show('Zifferwerk konnte diesen Befehl nicht ausführen. Laden Sie die Seite neu.', {
      error: true,
    });
  }

  // Runs a command of the calculation, then shows what it did to the window.
  // Whatever goes wrong is said in German in an error box; no promise is
  // left to fail unheard.
  async run(command) {
    if (!this.calculation) {
      this.waiting.push(command);
      this.busy.setAttribute('aria-busy', 'true');
      return;
    }
    if (this.running) {
      return;
    }
    this.running = true;
    this.busy.setAttribute('aria-busy', 'true');
    this.changes = [];
    try {
      try {
        command(this.calculation);
      } catch (error) {
        // What the command did before it failed still shows, then the box.
        this.changes.push(() => this.reportFailure(error));
      }
      for (const change of this.changes) {
        await change();
      }
      this.announcer.announce();
    } catch (error) {
      await this.reportFailure(error);
    } finally {
      this.changes = [];
      this.running = false;
      this.busy.setAttribute('aria-busy', 'false');
    }
  }

  // The calculation has started: the commands given meanwhile run, in order.
  async start(calculation) {
    this.calculation = calculation;
    for (const command of this.waiting.splice(0)) {
      await this.run(command);
    }
  }

  // The calculation cannot start: no command waits for it any longer.
  abandon() {
    this.waiting = [];
    this.busy.setAttribute('aria-busy', 'false');
  }
}
