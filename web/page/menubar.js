// A menu bar as ARIA describes one: the top items open their menus with a
// click, Enter, Space or the down arrow; the arrows, Home and End move
// between items, Escape closes, and the command of an item runs when it is
// chosen, with the focus back where it was before the menu was entered.
export class MenuBar {
  // commands: the function of each menu item, by its data-command.
  constructor(bar, commands) {
    this.bar = bar;
    this.commands = commands;
    this.tops = [...bar.querySelectorAll('[role="menuitem"]')];
    this.tops.forEach((top, index) => {
      top.tabIndex = index === 0 ? 0 : -1;
      top.addEventListener('click', () => (this.isOpen(top) ? this.close() : this.open(top)));
      top.addEventListener('keydown', (event) => this.onTopKey(event, top));
      top.addEventListener('pointerenter', () => {
        if (this.openTop && this.openTop !== top) {
          this.open(top, { focusItem: false });
        }
      });
      for (const item of this.itemsOf(top)) {
        item.tabIndex = -1;
        item.addEventListener('click', () => this.choose(item));
        item.addEventListener('keydown', (event) => this.onItemKey(event, top, item));
      }
    });
    this.openTop = null;
    // The control that had the focus before the menu bar or a menu took it.
    this.focusBefore = null;
    const menus = [bar, ...this.tops.map((top) => this.menuOf(top))];
    for (const menu of menus) {
      menu.addEventListener('focusin', (event) => {
        if (!menus.some((other) => other.contains(event.relatedTarget))) {
          this.focusBefore = event.relatedTarget;
        }
      });
    }
    document.addEventListener('pointerdown', (event) => {
      if (this.openTop && !event.target.closest('[role="menubar"], [role="menu"]')) {
        this.close({ focusTop: false });
      }
    });
  }

  menuOf(top) {
    return document.getElementById(top.getAttribute('aria-controls'));
  }

  itemsOf(top) {
    return [...this.menuOf(top).querySelectorAll('[role="menuitem"]')];
  }

  isOpen(top) {
    return this.openTop === top;
  }

  open(top, { focusItem = true, last = false } = {}) {
    this.close({ focusTop: false });
    const menu = this.menuOf(top);
    menu.style.left = `${top.offsetLeft}px`;
    menu.hidden = false;
    top.setAttribute('aria-expanded', 'true');
    this.openTop = top;
    this.focusTop(top);
    if (focusItem) {
      const items = this.itemsOf(top);
      (last ? items.at(-1) : items[0]).focus();
    }
  }

  close({ focusTop = true } = {}) {
    const top = this.openTop;
    if (!top) {
      return;
    }
    this.menuOf(top).hidden = true;
    top.setAttribute('aria-expanded', 'false');
    this.openTop = null;
    if (focusTop) {
      top.focus();
    }
  }

  // The one top item that Tab reaches is the last one used.
  focusTop(top) {
    for (const other of this.tops) {
      other.tabIndex = other === top ? 0 : -1;
    }
    top.focus();
  }

  // Moves to another top item; its menu opens if a menu was open.
  goToTop(top) {
    if (this.openTop) {
      this.open(top);
    } else {
      this.focusTop(top);
    }
  }

  // The top item step places to the right of top (to the left when
  // negative), round the bar.
  neighbourOf(top, step) {
    const count = this.tops.length;
    return this.tops[(this.tops.indexOf(top) + step + count) % count];
  }

  // Closes the menu and gives the focus back to the control that had it
  // before (or to the top item, where there was none), then runs the
  // command; a box that the command shows returns the focus there too.
  choose(item) {
    const top = this.openTop;
    this.close({ focusTop: false });
    const before = this.focusBefore;
    if (before?.isConnected && before !== document.body) {
      before.focus();
    } else {
      top?.focus();
    }
    this.commands[item.dataset.command]();
  }

  onTopKey(event, top) {
    switch (event.key) {
      case 'ArrowRight':
      case 'ArrowLeft':
        this.goToTop(this.neighbourOf(top, event.key === 'ArrowRight' ? 1 : -1));
        break;
      case 'Home':
        this.goToTop(this.tops[0]);
        break;
      case 'End':
        this.goToTop(this.tops.at(-1));
        break;
      case 'ArrowDown':
      case 'Enter':
      case ' ':
        this.open(top);
        break;
      case 'ArrowUp':
        this.open(top, { last: true });
        break;
      case 'Escape':
        this.close();
        break;
      default:
        return;
    }
    event.preventDefault();
  }

  onItemKey(event, top, item) {
    const items = this.itemsOf(top);
    const index = items.indexOf(item);
    switch (event.key) {
      case 'ArrowDown':
        items[(index + 1) % items.length].focus();
        break;
      case 'ArrowUp':
        items[(index - 1 + items.length) % items.length].focus();
        break;
      case 'Home':
        items[0].focus();
        break;
      case 'End':
        items.at(-1).focus();
        break;
      case 'ArrowRight':
      case 'ArrowLeft': {
        this.open(this.neighbourOf(top, event.key === 'ArrowRight' ? 1 : -1));
        break;
      }
      case 'Enter':
      case ' ':
        this.choose(item);
        break;
      case 'Escape':
        this.close();
        break;
      case 'Tab':
        this.close({ focusTop: false });
        return; // Tab goes on to the next control
      default:
        return;
    }
    event.preventDefault();
  }
}
