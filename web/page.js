// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Draws the windows that the program describes and passes texts to it and back. Every caption,
// place, reading and result comes from the program (orvane.js); nothing here computes.
'use strict';

(() => {
  let program;  // the compiled program
  let page;     // the windows, as the program describes them
  let pictureName = '';             // what a screen reader calls a window's picture
  let mainNames = new Set();        // the main window's controls, its panels drawn or not
  const spokenNames = new Map();    // each box's name for a screen reader, by its control
  const byId = (id) => document.getElementById(id);
  const make = (tag, className) => {
    const node = document.createElement(tag);
    if (className) node.className = className;
    return node;
  };
  // A button's or an option's answer from the program, by the control's name.
  const call = (name, control) => JSON.parse(program.ccall(name, 'string', ['string'], [control]));
  // The focus back where it was before a dialog or a menu took it.
  const refocus = (node) => { if (node && node.focus) node.focus(); };

  const place = (node, at) => {
    node.style.left = `${at.left}px`;
    node.style.top = `${at.top}px`;
    node.style.width = `${at.width}px`;
    node.style.height = `${at.height}px`;
  };

  // A caption with an access key marked by '&': the letter is underlined and returned.
  const withAccessKey = (node, caption) => {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
      node.textContent = caption;
      return '';
    }
    node.append(caption.slice(0, at));
    const key = make('u');
    key.textContent = caption[at + 1];
    node.append(key, caption.slice(at + 2));
    return caption[at + 1].toLowerCase();
  };

  // Pasted text as the desktop's box keeps it: cut to the room the box has left, then each line
  // break a space (the program's rule), where a browser would do as it pleases with them.
  const pasteInto = (box, event) => {
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (!text) return;
    event.preventDefault();
    const [start, end] = [box.selectionStart, box.selectionEnd];
    const room = box.maxLength >= 0 ? box.maxLength - box.value.length + (end - start) : text.length;
    const kept = program.ccall('orvane_paste', 'string', ['string'], [text.slice(0, Math.max(0, room))]);
    // As typed, so that undo takes it back; where a browser cannot, put in place.
    if (!kept || document.execCommand('insertText', false, kept)) return;
    box.setRangeText(kept, start, end, 'end');
    box.dispatchEvent(new Event('input', { bubbles: true }));
  };

  // One control of a layout row, in its container.
  // Each kind of control's element, from its row: the element placed, and the one that carries
  // the control's name where that is another (an option's radio input).
  const controlMakers = {
    Label: (row) => {
      const node = make(row.labelFor ? 'label' : 'span', row.autoSize ? 'label auto' : 'label');
      if (row.labelFor) node.htmlFor = row.labelFor;
      node.textContent = row.caption;
      return { node };
    },
    TextBox: (row) => {
      const node = make('input', 'box');
      node.type = 'text';
      // The boxes read signs, points, exponents, &H and &O, and Korean too: the full keyboard,
      // typed as it is, with nothing a phone would add or change.
      node.inputMode = 'text';
      node.autocomplete = 'off';
      node.setAttribute('autocapitalize', 'off');
      node.setAttribute('autocorrect', 'off');
      node.spellcheck = false;
      node.setAttribute('aria-label', row.spokenName);
      spokenNames.set(row.name, row.spokenName);
      if (row.locked) node.readOnly = true;
      if (row.maxLength > 0) node.maxLength = row.maxLength;
      if (!row.locked) node.addEventListener('paste', (event) => pasteInto(node, event));
      return { node };
    },
    CommandButton: (row) => {
      const node = make('button', 'button');
      node.type = 'button';
      node.textContent = row.caption;
      return { node };
    },
    OptionButton: (row) => {
      const node = make('label', 'option');
      const named = make('input');
      named.type = 'radio';
      // A group of its own for the browser, so that every browser leaves Tab, the arrow keys
      // and the clearing of the others to the handlers below, which keep the panel's order.
      named.name = row.name;
      named.dataset.group = String(row.group);
      const caption = make('span');
      caption.textContent = row.caption;
      node.append(named, caption);
      return { node, named };
    },
    Frame: (row, id) => {
      const node = make('div', 'frame');
      const caption = make('span', 'frame-caption');
      caption.id = `${id}-caption`;
      caption.textContent = row.caption;
      node.setAttribute('role', 'group');
      node.setAttribute('aria-labelledby', caption.id);
      node.append(make('div', 'frame-border'), caption);
      return { node };
    },
    // A stop of the window's focus order, so named by the window's caption.
    PictureBox: () => {
      const node = make('img', 'picture');
      node.src = 'orvane.svg';
      node.alt = pictureName;
      node.tabIndex = 0;
      return { node };
    },
  };

  const drawControl = (row, container, id = row.name) => {
    const maker = controlMakers[row.kind];
    if (!maker) throw new Error(`no such control kind: ${row.kind}`);
    const { node, named = node } = maker(row, id);
    named.id = id;
    named.dataset.name = row.name;
    node.dataset.kind = row.kind;
    node.style.fontSize = `${row.fontPoints}pt`;
    if (row.blackText) node.classList.add('black');
    place(node, row.place);
    if (row.autoSize) {
      node.style.width = '';
      node.style.height = '';
    }
    container.append(node);
    return node;
  };

  // Rows in their containers: an inner frame, or the panel itself. An element's id is its
  // control's name, or the window's name before it where the main window has that name.
  const drawRows = (rows, parent, windowName) => {
    const containers = new Map();
    for (const row of rows) {
      const taken = byId(row.name) || mainNames.has(row.name);
      const id = windowName && taken ? `${windowName}-${row.name}` : row.name;
      const node = drawControl(row, row.container ? containers.get(row.container) : parent, id);
      containers.set(row.name, node);
    }
  };

  // A panel's rows in the program's column: each box with its label, the option buttons in one
  // named group, a frame's boxes in the frame. At the window's width each control still stands
  // at its own place: a cell sits at its container's corner and takes no room. On a narrow
  // screen the cells flow down in this order.
  const drawColumn = (panel, parent) => {
    const rowOf = new Map(panel.controls.map((row) => [row.name, row]));
    const drawn = new Set();
    const draw = (name, container) => {
      if (!name || drawn.has(name)) return null;
      drawn.add(name);
      return drawControl(rowOf.get(name), container);
    };
    const cell = (container, className) => {
      const node = make('div', `cell ${className}`);
      container.append(node);
      return node;
    };
    const field = (entry, container) => {
      const holder = cell(container, 'field');
      draw(entry.label, holder);
      draw(entry.control, holder);
    };
    for (const entry of panel.column) {
      if (entry.kind === 'field') {
        field(entry, parent);
      } else if (entry.kind === 'options') {
        const group = cell(parent, 'options');
        group.setAttribute('role', 'radiogroup');
        if (entry.label) group.setAttribute('aria-labelledby', entry.label);
        draw(entry.label, group);
        for (const name of entry.members) draw(name, group);
      } else {
        const frame = draw(entry.frame, cell(parent, 'framed'));
        for (const member of entry.members) field(member, frame);
      }
    }
    // Whatever the column leaves out stays at its place in the panel.
    for (const row of panel.controls) {
      if (!drawn.has(row.name)) draw(row.name, row.container ? byId(row.container) : parent);
    }
  };

  // Tab and Shift+Tab run through a focus order and wrap around within it.
  const focusCycle = (event, order) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const at = order.indexOf(document.activeElement && document.activeElement.id);
    const step = event.shiftKey ? -1 : 1;
    const next = at < 0 ? (event.shiftKey ? order.length - 1 : 0)
                        : (at + step + order.length) % order.length;
    byId(order[next]).focus();
  };

  // A window's title bar: the icon and the caption, which also names the window.
  const titleBar = (windowName, caption, heading) => {
    const bar = make('div', 'titlebar');
    const icon = make('img', 'titlebar-icon');
    icon.src = 'orvane.svg';
    icon.alt = '';
    const text = make(heading, 'caption');
    text.id = `${windowName}-caption`;
    text.textContent = caption;
    bar.append(icon, text);
    return bar;
  };

  // ---- Notices: modal, one at a time, each returning the focus to where it was.

  let noticeBox;
  const drawNoticeBox = () => {
    if (noticeBox) return;
    noticeBox = make('dialog', 'window notice');
    noticeBox.id = 'notice';
    noticeBox.setAttribute('role', 'alertdialog');
    noticeBox.setAttribute('aria-labelledby', 'notice-title');
    noticeBox.setAttribute('aria-describedby', 'notice-text');
    const bar = make('div', 'titlebar');
    const title = make('h2', 'caption');
    title.id = 'notice-title';
    bar.append(title);
    const body = make('div', 'notice-body');
    const icon = make('span', 'notice-icon');
    icon.id = 'notice-icon';
    icon.setAttribute('aria-hidden', 'true');
    const text = make('p', 'notice-text');
    text.id = 'notice-text';
    body.append(icon, text);
    const ok = make('button', 'button');
    ok.type = 'button';
    ok.id = 'notice-ok';
    ok.textContent = page.noticeOk;
    ok.addEventListener('click', () => closeNotice());
    noticeBox.addEventListener('keydown', (event) => focusCycle(event, ['notice-ok']));
    // Escape, and whatever else closes the box; a close that comes after the next notice has
    // opened belongs to the one before and is let go.
    noticeBox.addEventListener('cancel', (event) => {
      event.preventDefault();
      closeNotice();
    });
    noticeBox.addEventListener('close', () => {
      if (!noticeBox.open) closeNotice();
    });
    noticeBox.append(bar, body, ok);
    document.body.append(noticeBox);
  };

  // A dialog over the program's window: centred on the part of it that is on the screen.
  const overMain = (dialog) => {
    const main = byId(page.main.name).getBoundingClientRect();
    const view = document.documentElement;
    const left = Math.max(main.left, 0);
    const top = Math.max(main.top, 0);
    const right = Math.min(main.right, view.clientWidth);
    const bottom = Math.min(main.bottom, view.clientHeight);
    const x = (left + right - dialog.offsetWidth) / 2;
    const y = (top + bottom - dialog.offsetHeight) / 2;
    dialog.style.left = `${Math.max(0, Math.min(x, view.clientWidth - dialog.offsetWidth))}px`;
    dialog.style.top = `${Math.max(0, Math.min(y, view.clientHeight - dialog.offsetHeight))}px`;
  };

  // The notice shown now: closing it, by OK, Enter or Escape, goes on to the next one at once.
  let closeNotice = () => {};
  const showNotice = (notice) => new Promise((resolve) => {
    drawNoticeBox();
    const back = document.activeElement;
    byId('notice-title').textContent = notice.title;
    byId('notice-text').textContent = notice.text;
    byId('notice-icon').dataset.icon = notice.icon;
    closeNotice = () => {
      closeNotice = () => {};
      if (noticeBox.open) noticeBox.close();
      refocus(back);
      resolve();
    };
    noticeBox.showModal();
    overMain(noticeBox);
    byId('notice-ok').focus();
  });

  // What a result said, for a screen reader: each box written, by its name, politely after
  // whatever it is reading.
  const announce = (assignments) => {
    const said = assignments
      .filter((assignment) => byId(assignment.target) instanceof HTMLInputElement)
      .map((assignment) => `${spokenNames.get(assignment.target)} ${assignment.text}`);
    if (said.length) byId('spoken').textContent = said.join(', ');
  };

  // An outcome: first every notice, each closed before the next, then every assignment.
  const apply = (outcome) => {
    const assign = () => {
      for (const assignment of outcome.assignments) {
        const target = byId(assignment.target);
        if (target instanceof HTMLInputElement) {
          target.value = assignment.text;
          // Long results show their first digits, from the frame that draws them: scrolled
          // here, the box would lay the whole page out inside the click.
          requestAnimationFrame(() => { target.scrollLeft = 0; });
        } else {
          target.textContent = assignment.text;
        }
        if (assignment.renames) {
          byId(assignment.renames).setAttribute('aria-label', assignment.spokenName);
          spokenNames.set(assignment.renames, assignment.spokenName);
        }
      }
      announce(outcome.assignments);
    };
    if (outcome.notices.length === 0) {
      assign();
      return Promise.resolve();
    }
    return outcome.notices.reduce((shown, notice) => shown.then(() => showNotice(notice)),
                                  Promise.resolve()).then(assign);
  };

  // ---- Windows side by side: the one last used is drawn over the other.

  let uppermost = 0;
  const raise = (node) => { node.style.zIndex = String(++uppermost); };
  const raisedOnUse = (node) => {
    node.addEventListener('pointerdown', () => raise(node));
    node.addEventListener('focusin', () => raise(node));
  };

  // ---- The About window: modeless, beside the main window, with its OK button as default and
  // cancel button. Choosing it again brings it to the front.

  let aboutBox;
  // The About window's lines, drawn as the layout has them.
  const drawLines = (lines, client) => {
    for (const line of lines) {
      const drawn = make('div', 'line');
      drawn.dataset.name = line.name;
      drawn.dataset.index = String(line.index);
      place(drawn, { left: line.left, top: line.top, width: line.width, height: line.thickness });
      drawn.style.background = line.color;
      client.append(drawn);
    }
  };

  const drawAbout = () => {
    if (aboutBox) return;
    const about = page.about;
    aboutBox = make('dialog', 'window about');
    aboutBox.id = about.name;
    aboutBox.setAttribute('aria-labelledby', `${about.name}-caption`);
    const bar = titleBar(about.name, about.caption, 'h2');
    const close = make('button', 'close');
    close.type = 'button';
    close.tabIndex = -1;
    close.textContent = '\u00d7';
    close.setAttribute('aria-hidden', 'true');
    close.addEventListener('click', () => aboutBox.close());
    bar.append(close);
    const client = make('div', 'client');
    client.style.width = `${about.width}px`;
    client.style.height = `${about.height}px`;
    aboutBox.append(bar, client);
    document.body.append(aboutBox);
    pictureName = about.caption;
    drawRows(about.controls, client, about.name);
    const described = about.controls.find((row) => row.name === 'lblDescription');
    if (described) aboutBox.setAttribute('aria-describedby', `${about.name}-${described.name}`);
    drawLines(about.lines, client);
    // Its one button, OK, closes it; so do Enter and Escape.
    for (const row of about.controls.filter((control) => control.kind === 'CommandButton')) {
      client.querySelector(`[data-name="${row.name}"]`).addEventListener('click', () => aboutBox.close());
    }
    aboutBox.addEventListener('keydown', (event) => {
      // The page has no Alt+Tab between its windows: the main window's menus open from here too.
      if (menuKey(event)) return;
      if ((event.key === 'Enter' || event.key === 'Escape') && !event.isComposing) {
        event.preventDefault();
        aboutBox.close();
      }
      focusCycle(event, about.focusOrder);
    });
    raisedOnUse(aboutBox);
  };

  // Opened anew at its first place with the focus on OK; already open, brought to the front.
  const showAbout = () => {
    drawAbout();
    if (!aboutBox.open) {
      aboutBox.show();
      // The first place is its client area's, below the title bar.
      const client = aboutBox.querySelector('.client');
      aboutBox.style.left = `${page.about.firstLeft - client.offsetLeft - aboutBox.clientLeft}px`;
      aboutBox.style.top = `${page.about.firstTop - client.offsetTop - aboutBox.clientTop}px`;
    }
    raise(aboutBox);
    byId(page.about.focusOrder[0]).focus();
    fitText();
  };

  // ---- The main window.

  const panels = [];
  // At the start the caret goes to the first box only once the page is drawn (see start).
  const showMode = (mode, focus = true) => {
    drawPanel(mode);
    const shown = page.main.panels[mode];
    byId(page.main.modeLabel.name).textContent = shown.modeCaption;
    panels.forEach((panel, index) => { panel.hidden = index !== mode; });
    page.main.menus[0].items.forEach((item) => {
      byId(item.name).setAttribute('aria-checked', String(item.mode === mode));
    });
    // The caret follows the user into the new panel, to its first control; within the same
    // panel it stays put.
    if (focus && !panels[mode].contains(document.activeElement)) byId(shown.focusOrder[0]).focus();
    fitText();
  };
  const currentMode = () => panels.findIndex((panel) => !panel.hidden);

  // Alt with a menu's access key: opens that menu of the main window and says whether it did.
  let menuKey = () => false;
  // Where the mouse last was, as the page last saw it move.
  let pointerAt = '';
  addEventListener('mousemove', (event) => { pointerAt = `${event.screenX},${event.screenY}`; });

  // The menu bar: a menu opens by a click or by Alt with its access key; the arrow keys move
  // within it, Enter chooses, Escape closes it and the focus goes back to where it was.
  // A menu's button in the menu bar, which the menu's access key opens.
  const makeMenuButton = (menu) => {
    const button = make('button', 'menu-button');
    button.type = 'button';
    button.id = menu.name;
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    return { button, key: withAccessKey(button, menu.caption) };
  };

  // A menu's popup with its items, each chosen by `choose`. The popup hangs below its button but
  // outside the menu bar, which holds menu items only.
  const makeMenuPopup = (menu, button, choose) => {
    const popup = make('div', 'menu-popup');
    popup.id = `${menu.name}-items`;
    popup.setAttribute('role', 'menu');
    popup.setAttribute('aria-labelledby', menu.name);
    button.setAttribute('aria-controls', popup.id);
    popup.hidden = true;
    const entries = menu.items.map((item) => {
      const entry = make('div', 'menu-item');
      entry.id = item.name;
      // The mode menu's items are a choice of one, the current mode.
      entry.setAttribute('role', item.about ? 'menuitem' : 'menuitemradio');
      entry.tabIndex = -1;
      entry.textContent = item.caption;
      entry.addEventListener('click', () => choose(item));
      // The mouse moved onto it: not a menu that opened under a resting mouse, which would take
      // the focus from the arrow keys.
      entry.addEventListener('mousemove', (event) => {
        if (`${event.screenX},${event.screenY}` !== pointerAt) entry.focus();
      });
      popup.append(entry);
      return { entry, item };
    });
    return { popup, entries };
  };

  // The keys of an open menu: up and down through its items, Enter or Space to choose, Escape to
  // close, left and right to the next menu (`openers`, in the bar's order). True where the key
  // was one of them.
  const openMenuKey = (event, entries, choose, close, openers, openMenu) => {
    const at = entries.findIndex(({ entry }) => entry === document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const step = event.key === 'ArrowDown' ? 1 : -1;
      entries[(at + step + entries.length) % entries.length].entry.focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (at >= 0) choose(entries[at].item);
    } else if (event.key === 'Escape') {
      close();
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      const here = openers.indexOf(openMenu);
      close();
      openers[(here + (event.key === 'ArrowRight' ? 1 : -1) + openers.length) % openers.length]();
    } else {
      return false;
    }
    return true;
  };

  // Alt with a menu's access key (its letter, or the key in that place on another layout) opens
  // the menu; true where it did.
  const accessKeyHandler = (accessKeys) => (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey) return false;
    const openMenu = accessKeys.get(event.key.toLowerCase()) ||
                     accessKeys.get((event.code || '').replace(/^Key/, '').toLowerCase());
    if (!openMenu) return false;
    event.preventDefault();
    openMenu();
    return true;
  };

  // The opener of one menu: it shuts the one open, if another, keeps where the focus was, and
  // puts the popup under its button with the focus on its first item.
  const menuOpener = (menus, state, bar) => () => {
    if (menus.open === state) return;
    if (!menus.open) menus.back = document.activeElement;
    else { menus.open.popup.hidden = true; menus.open.button.setAttribute('aria-expanded', 'false'); }
    menus.open = state;
    state.popup.style.left = `${state.button.offsetLeft}px`;
    state.popup.style.top = `${bar.offsetTop + bar.offsetHeight}px`;
    state.popup.hidden = false;
    state.button.setAttribute('aria-expanded', 'true');
    state.entries[0].entry.focus();
  };

  // The menu bar's menus; returns the handler of Alt with a menu's access key.
  const drawMenus = (bar, window) => {
    const accessKeys = new Map();
    const menus = { open: null, back: null };  // the menu open, and where the focus was before
    const close = () => {
      if (!menus.open) return;
      menus.open.popup.hidden = true;
      menus.open.button.setAttribute('aria-expanded', 'false');
      menus.open = null;
      refocus(menus.back);
    };
    const choose = (item) => {
      close();
      if (item.about) {
        showAbout();
      } else {
        showMode(item.mode);
      }
    };
    for (const menu of page.main.menus) {
      const { button, key } = makeMenuButton(menu);
      const { popup, entries } = makeMenuPopup(menu, button, choose);
      const state = { button, popup, entries };
      const openMenu = menuOpener(menus, state, bar);
      button.addEventListener('mousedown', (event) => event.preventDefault());
      button.addEventListener('click', () => (menus.open === state ? close() : openMenu()));
      popup.addEventListener('keydown', (event) => {
        if (!openMenuKey(event, entries, choose, close, [...accessKeys.values()], openMenu)) return;
        event.preventDefault();
        event.stopPropagation();
      });
      if (key) accessKeys.set(key, openMenu);
      bar.append(button);
      window.append(popup);
    }
    document.addEventListener('mousedown', (event) => {
      const { open } = menus;
      if (open && !open.popup.contains(event.target) && event.target !== open.button) close();
    });
    return accessKeyHandler(accessKeys);
  };

  // A panel's controls, drawn when it is first shown, or once the page is ready.
  const drawnPanels = new Set();
  const drawPanel = (index) => {
    if (drawnPanels.has(index)) return;
    drawnPanels.add(index);
    const panel = page.main.panels[index];
    const frame = panels[index];
    drawColumn(panel, frame);
    // The calculate buttons and the option buttons: the program reads and answers.
    for (const row of panel.controls) {
      if (row.kind === 'CommandButton') {
        byId(row.name).addEventListener('click', () => apply(call('orvane_press', row.name)));
      } else if (row.kind === 'OptionButton') {
        const option = byId(row.name);
        const group = () => frame.querySelectorAll(`input[type=radio][data-group="${row.group}"]`);
        option.addEventListener('click', () => {
          // Each panel's options are a group of their own; choosing one clears the others.
          for (const other of group()) other.checked = other === option;
          apply(call('orvane_choose', row.name));
        });
        option.addEventListener('keydown', (event) => {
          const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
          if (!step) return;
          event.preventDefault();
          const all = [...group()];
          const next = all[(all.indexOf(option) + step + all.length) % all.length];
          next.focus();
          next.click();
        });
      }
    }
  };

  // The main window's keys: Alt with a menu's access key, Tab round the current panel, and Enter
  // and Escape, which press no button of this window (Space still presses the focused one).
  const watchMainKeys = (window, main) => {
    window.addEventListener('keydown', (event) => {
      if (menuKey(event)) return;
      if ((event.key === 'Enter' || event.key === 'Escape') && event.target.matches('button')) {
        event.preventDefault();
      }
      if (event.target.closest('.menu-popup')) return;
      focusCycle(event, main.panels[currentMode()].focusOrder);
    });
    // Alt with an access key anywhere on the page outside a window opens its menu.
    document.addEventListener('keydown', (event) => {
      if (event.target === document.body || event.target === document.documentElement) menuKey(event);
    });
  };

  const drawMain = () => {
    const main = page.main;
    document.title = main.caption;
    const window = make('div', 'window main');
    window.id = main.name;
    window.setAttribute('role', 'application');
    window.setAttribute('aria-labelledby', `${main.name}-caption`);
    const bar = titleBar(main.name, main.caption, 'h1');
    const menuBar = make('div', 'menubar');
    menuBar.setAttribute('role', 'menubar');
    const client = make('div', 'client');
    client.id = 'client';
    client.style.width = `${main.width}px`;
    client.style.height = `${main.height}px`;
    const spoken = make('div', 'spoken');
    spoken.id = 'spoken';
    spoken.setAttribute('aria-live', 'polite');
    byId('screen').append(window);
    measureChrome(window);
    window.append(bar, menuBar, client, spoken);
    raisedOnUse(window);
    menuKey = drawMenus(menuBar, window);

    drawControl(main.modeLabel, client);
    for (const panel of main.panels) {
      const frame = make('div', 'panel');
      frame.id = panel.name;
      place(frame, panel.place);
      frame.hidden = true;
      client.append(frame);
      panels.push(frame);
    }
    watchMainKeys(window, main);
    showMode(0, false);
  };

  // The window at its places where it fits the width at 1:1; on a narrower screen, a phone's,
  // each panel as the program's column, readable and large enough to touch.
  // The width is reckoned from the client area's and the styles' sizes, not measured: measuring
  // would lay the whole page out before the first click could answer. The styles' part (the
  // page's margins and the window's borders at 1:1) is read once, while the window is still
  // empty: read later, it would cost a style pass over every control drawn, with a lookup of
  // each font the page names, before that click.
  let chromeWidth = 0;
  const measureChrome = (window) => {
    const px = (style, side) => parseFloat(style[side]) || 0;
    const body = getComputedStyle(document.body);
    const frame = getComputedStyle(window);
    chromeWidth = px(frame, 'borderLeftWidth') + px(frame, 'borderRightWidth') +
                  px(body, 'marginLeft') + px(body, 'marginRight');
  };
  // A finger is no mouse: where the primary pointer is coarse (a phone held either way, a
  // tablet), the column too, whatever the width.
  const coarse = matchMedia('(pointer: coarse)');
  // Text the reader's own style spaces out or enlarges (WCAG's text spacing, a larger minimum
  // font) may no longer fit the window's fixed places: then the column, where every control grows
  // with its text. Once seen, it holds until that style changes again.
  let textSpills = false;
  // Whether every window is drawn: nothing is measured before.
  let ready = false;
  const fitToScreen = () => {
    document.documentElement.classList.toggle(
      'phone', page.main.width + chromeWidth > innerWidth || coarse.matches || textSpills);
  };
  const spills = () => {
    if (!ready || document.documentElement.classList.contains('phone')) return false;
    const shown = [byId('client'), aboutBox && aboutBox.open ? aboutBox : null].filter(Boolean);
    return shown.some((window) => [...window.querySelectorAll(
      '.label:not(.auto), .option, .button, .frame-caption')].some((node) =>
      node.getClientRects().length > 0 &&
      (node.scrollWidth > node.clientWidth + 1 || node.scrollHeight > node.clientHeight + 1)));
  };
  const fitText = () => {
    if (!textSpills && spills()) {
      textSpills = true;
      fitToScreen();
    }
  };
  // A line of text whose size changes with whatever styles the labels' text, and with nothing
  // the page itself changes between the window and the column.
  const watchTextStyle = () => {
    const probe = make('span', 'text-probe');
    probe.setAttribute('aria-hidden', 'true');
    probe.textContent = '가나 Ab 12';
    byId('client').append(probe);
    let seen = null;
    new ResizeObserver(() => {
      const size = `${probe.offsetWidth}x${probe.offsetHeight}`;
      if (size === seen) return;
      seen = size;
      textSpills = false;
      fitToScreen();
      fitText();
    }).observe(probe);
  };

  // Opened over http, the page can be installed and keeps its files for use without the
  // network; from file:// it has them already.
  const offerOffline = () => {
    if (!location.protocol.startsWith('http')) return;
    const manifest = make('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  };

  const start = (compiled) => {
    program = compiled;
    const described = program.ccall('orvane_page', 'string', [], []);
    if (!described) throw new Error('the window layout binds a control twice or not at all');
    page = JSON.parse(described);
    const main = page.main;
    mainNames = new Set([main.modeLabel.name, ...main.menus.flatMap((menu) => [menu.name,
      ...menu.items.map((item) => item.name)]), ...main.panels.flatMap((panel) => [panel.name,
      ...panel.controls.map((row) => row.name)])]);
    // The first panel first: a click can answer as soon as it is drawn. The rest of the
    // windows follow once it is on the screen, each drawn at once if it is asked for sooner.
    drawMain();
    fitToScreen();
    addEventListener('resize', fitToScreen);
    coarse.addEventListener('change', fitToScreen);
    // Ready once every window is drawn and a click can answer. Only then is the service
    // worker asked to keep the page's files, which would otherwise fetch them all again while
    // the page is still starting.
    requestAnimationFrame(() => setTimeout(() => {
      main.panels.forEach((panel, index) => drawPanel(index));
      drawAbout();
      drawNoticeBox();
      // The page stands at its top, where the first box is.
      if (!document.activeElement || document.activeElement === document.body) {
        byId(main.panels[currentMode()].focusOrder[0]).focus({ preventScroll: true });
      }
      document.documentElement.dataset.ready = String(Math.round(performance.now()));
      ready = true;
      watchTextStyle();
      offerOffline();
    }, 0));
  };

  // The program reads each box's text through this, when a button asks for it. Over http it
  // fetches orvane.wasm; from file://, where it may not, it takes the same bytes from a script.
  const run = (wasmBinary) => OrvaneProgram({ boxText: (id) => byId(id).value, wasmBinary })
    .then(start);
  if (location.protocol.startsWith('http')) {
    run(undefined);
  } else {
    const bytes = make('script');
    bytes.src = 'orvane-file.js';
    bytes.onload = () => {
      const hex = self.orvaneWasm;
      const wasm = new Uint8Array(hex.length / 2);
      for (let i = 0; i < wasm.length; ++i) wasm[i] = parseInt(hex.substr(2 * i, 2), 16);
      run(wasm);
    };
    document.head.append(bytes);
  }

})();
