"use strict";
// Draws the shown object tree that the program sends and posts back what the player does.
// It knows controls, never the game. Every text goes into the page through textContent, and every
// name that becomes part of an address is checked first, so no game or save text can add markup.
(() => {
  const token = new URLSearchParams(location.search).get("token") || "";
  const screen = document.getElementById("screen");
  const statusLine = document.getElementById("status");

  const SCREEN_WIDTH = 420;
  const SCREEN_HEIGHT = 840;
  const MEDIA_NAME = /^[A-Za-z0-9_-]{1,64}$/;
  const HEX_COLOUR = /^#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?$/;
  // A scroll view the player moved lately keeps the player's position over the program's.
  const SCROLL_HANDS_OFF_MS = 800;

  // Drawn objects by id: { el, kids, parts, seen, ... } with the last data drawn of each part.
  const drawn = new Map();
  let version = 0;
  // The pictures and sounds the program has, from its first message: no other is asked for.
  let pictures = new Set();
  let sounds = new Set();
  // Counts the media lists the program sent: a new list may change how a picture is drawn.
  let mediaGeneration = 0;

  function withToken(path) {
    return path + (path.includes("?") ? "&" : "?") + "token=" + encodeURIComponent(token);
  }

  // ---- input: sent on the page's one socket, in the order it happened; each is answered once the
  // game applied it (the answers are kept for the curious, the screen follows the snapshots).
  let socket = null;
  let seq = 0;
  const answers = [];
  function post(event) {
    if (!socket || socket.readyState !== WebSocket.OPEN) return;
    // Only the top layer acts: a control under a blocking panel takes no input, whatever reached it.
    if (event.id !== undefined && drawn.get(event.id)?.covered) return;
    seq += 1;
    socket.send(JSON.stringify({ seq, ...event }));
  }

  function showStatus(words) {
    statusLine.textContent = words;
    statusLine.hidden = false;
  }
  function hideStatus() {
    statusLine.hidden = true;
  }

  // ---- fitting the phone-shaped screen: a phone gets all of its own screen, a desktop a scaled phone.
  function fit() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    if (w <= 520) {
      screen.classList.remove("framed");
      screen.style.width = w + "px";
      screen.style.height = h + "px";
      screen.style.transform = "none";
    } else {
      const scale = Math.min(w / SCREEN_WIDTH, h / SCREEN_HEIGHT) * 0.94;
      screen.classList.add("framed");
      screen.style.width = SCREEN_WIDTH + "px";
      screen.style.height = SCREEN_HEIGHT + "px";
      screen.style.transform = "scale(" + scale + ")";
    }
  }
  window.addEventListener("resize", fit);
  fit();

  // Any press on the screen is the primary pointer going down, which scripts may wait for.
  screen.addEventListener("pointerdown", (e) => {
    if (e.button === 0) post({ kind: "pointer" });
  }, true);

  // ---- helpers
  function element(tag, className) {
    const el = document.createElement(tag);
    if (className) el.className = className;
    return el;
  }
  function colourOf(value, fallback) {
    return typeof value === "string" && HEX_COLOUR.test(value) ? value : fallback;
  }
  function px(value) {
    return Number.isFinite(value) ? value + "px" : "";
  }
  function same(a, b) {
    return JSON.stringify(a) === JSON.stringify(b);
  }

  // ---- labels: runs of styled text, each a span filled through textContent.
  const VERTICAL = { upper: "top", middle: "middle", lower: "bottom" };
  function drawLabel(entry, text) {
    if (same(entry.text, text)) return;
    entry.text = text;
    let label = entry.parts.label;
    if (!label) {
      label = entry.parts.label = element("div", "label");
      entry.el.insertBefore(label, entry.kids);
    }
    const [vertical, horizontal] = String(text.align || "upper_left").split("_");
    label.className = "label " + (VERTICAL[vertical] || "top") + " " +
      ({ left: "left", center: "center", right: "right" }[horizontal] || "left");
    label.style.fontSize = px(Math.min(Math.max(Number(text.size) || 14, 1), 400));
    label.style.color = colourOf(text.color, "");
    const line = element("div");
    for (const run of text.runs || []) {
      const span = element("span");
      span.textContent = String(run.text);
      if (run.color) span.style.color = colourOf(run.color, "");
      // A run's size is a share of its label's size in hundredths: 170 is 1.7 times the label's.
      if (Number.isFinite(run.size)) span.style.fontSize = Math.min(Math.max(run.size, 1), 400) / 100 + "em";
      if (run.bold) span.style.fontWeight = "700";
      if (run.italic) span.style.fontStyle = "italic";
      line.appendChild(span);
    }
    label.replaceChildren(line);
  }

  // ---- pictures: content/pictures/NAME.png. A picture the scenes name and no content provides is
  // drawn by the page as its own: a rank as a colour of the ramp from plain to precious, chests,
  // tabs and cards as simple shapes, any other as a soft frame; an object with no picture named
  // gets a plain box of its colour.
  const RANK_COLOURS = ["#f7f5ef", "#4f9a55", "#3f72b8", "#8452b0", "#d9822b", "#c23b2e", "#c9a227"];
  const OWN_SHAPES = [
    [/^chest_(closed|open)$/, "chest"],
    [/_tab_(idle|active)$/, "tab"],
    [/_card_(plain|bought)$/, "card"],
  ];
  // An item's kind icon is a seal with one character of its kind.
  const ITEM_GLYPHS = [
    [/^gongfa_/, "功"], [/^body_art$/, "体"], [/^danyao$/, "丹"], [/^lingbao$/, "材"], [/^wupin$/, "物"],
    [/^food$/, "膳"], [/^food_mate$/, "料"], [/^fight_item$/, "战"], [/^zhuangbei_/, "装"],
    [/^poisonous_insects$/, "蛊"],
  ];
  function ownPicture(name) {
    const rank = /_rank_([0-6])$/.exec(name);
    if (rank) return { className: "own rank", rank: RANK_COLOURS[Number(rank[1])] };
    const kind = /^item_icon_(.+)$/.exec(name);
    if (kind) {
      const found = ITEM_GLYPHS.find(([pattern]) => pattern.test(kind[1]));
      return { className: "own item-icon", rank: "", glyph: found ? found[1] : "物" };
    }
    for (const [pattern, shape] of OWN_SHAPES) {
      const found = pattern.exec(name);
      if (found) return { className: "own " + shape + " " + found[1], rank: "" };
    }
    return { className: "own frame", rank: "" };
  }
  // Whether a caption is drawn in a light colour, so that the picture under it must be dark.
  function lightCaption(object, children) {
    const caption = object.text || children.map((child) => child.text).find((text) => text);
    const colour = caption && colourOf(caption.color, "");
    if (!colour) return false;
    const [r, g, b] = [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16) / 255);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.6;
  }
  function drawImage(entry, image, leaf) {
    const key = { image, leaf };
    if (same(entry.image, key)) return;
    entry.image = key;
    const name = String(image.sprite || "");
    const colour = colourOf(image.color, "#ffffff");
    const usable = MEDIA_NAME.test(name) && pictures.has(name);
    let picture = entry.parts.picture;
    const wanted = usable ? "IMG" : "DIV";
    if (!picture || picture.tagName !== wanted) {
      if (picture) picture.remove();
      picture = entry.parts.picture = usable ? element("img", "picture") : element("div", "box");
      if (usable) {
        picture.alt = "";
        picture.draggable = false;
      }
      entry.el.insertBefore(picture, entry.el.firstChild);
    }
    if (usable) {
      const src = withToken("/pictures/" + name + ".png");
      if (picture.getAttribute("src") !== src) picture.src = src;
      picture.style.opacity = String(Math.min(Math.max(parseInt(colour.slice(7, 9) || "ff", 16) / 255, 0), 1));
    } else if (name) {
      const own = ownPicture(name);
      picture.className = "box " + own.className;
      // A frame takes the tint the scene gave its picture; the other shapes have colours of their own.
      const tinted = own.className === "own frame" && !/^#ffffff(ff)?$/i.test(colour);
      picture.style.backgroundColor = tinted ? colour : "";
      picture.style.setProperty("--rank", own.rank);
      if (own.glyph) picture.dataset.glyph = own.glyph;
      else delete picture.dataset.glyph;
    } else {
      picture.className = "box";
      picture.style.backgroundColor = colour;
    }
    picture.classList.toggle("natural", usable && leaf);
    const fill = Number.isFinite(image.fill) ? Math.min(Math.max(image.fill, 0), 1) : 1;
    picture.style.clipPath = fill < 1 ? "inset(0 " + (1 - fill) * 100 + "% 0 0)" : "";
    entry.el.classList.toggle("picture-only", leaf);
  }

  // ---- buttons: click, and press and release for the ones that act while held.
  function drawButton(entry, button) {
    const el = entry.el;
    entry.interactable = !!button.interactable;
    el.classList.add("button");
    el.classList.toggle("disabled", !entry.interactable);
    el.setAttribute("aria-disabled", entry.interactable ? "false" : "true");
    el.tabIndex = entry.covered ? -1 : 0;
    if (entry.buttonBound) return;
    entry.buttonBound = true;
    el.setAttribute("role", "button");
    const release = () => {
      if (!entry.held) return;
      entry.held = false;
      el.classList.remove("held");
      post({ kind: "release", id: entry.id });
    };
    el.addEventListener("pointerdown", (e) => {
      if (e.button !== 0 || !entry.interactable || !entry.hasButton) return;
      entry.held = true;
      el.classList.add("held");
      post({ kind: "press", id: entry.id });
    });
    el.addEventListener("pointerup", release);
    el.addEventListener("pointercancel", release);
    el.addEventListener("pointerleave", release);
    el.addEventListener("click", (e) => {
      if (!entry.interactable || !entry.hasButton || e.target.closest(".control")) return;
      post({ kind: "click", id: entry.id });
    });
    el.addEventListener("keydown", (e) => {
      if ((e.key === "Enter" || e.key === " ") && entry.interactable && entry.hasButton && e.target === el) {
        e.preventDefault();
        post({ kind: "click", id: entry.id });
      }
    });
  }

  // The one form control an object may have: a toggle, a slider or scroll bar, an input or a list.
  function controlOf(entry, tag, type, kind) {
    let control = entry.parts.control;
    if (control && control.dataset.kind === kind) return { control, made: false };
    if (control) control.remove();
    control = entry.parts.control = element(tag, "control");
    if (type) control.type = type;
    control.dataset.kind = kind;
    entry.el.insertBefore(control, entry.kids);
    return { control, made: true };
  }

  function drawToggle(entry, toggle) {
    const { control, made } = controlOf(entry, "input", "checkbox", "toggle");
    if (made) {
      control.addEventListener("change", () => post({ kind: "toggle", id: entry.id, value: control.checked }));
      // The whole toggle answers a tap, its label with it, as the box does; a control or button
      // of its own below it keeps its taps.
      entry.el.addEventListener("click", (e) => {
        if (control.disabled || e.target.closest(".control") || e.target.closest(".node.button, .node.switch") !== entry.el) return;
        control.click();
      });
    }
    control.checked = !!toggle.on;
    control.disabled = !toggle.interactable;
  }

  const UPRIGHT = { bottom_to_top: true, top_to_bottom: true };
  function drawRange(entry, data, kind, min, max, step) {
    const { control, made } = controlOf(entry, "input", "range", kind);
    if (made) {
      let pending = null;
      const send = () => {
        if (pending === null) return;
        post({ kind: "slide", id: entry.id, value: pending });
        pending = null;
      };
      control.addEventListener("pointerdown", () => { entry.dragging = true; });
      control.addEventListener("pointerup", () => { entry.dragging = false; });
      control.addEventListener("input", () => {
        // A drag makes many values; the latest one every few frames is enough.
        const first = pending === null;
        pending = Number(control.value);
        if (first) setTimeout(send, 40);
      });
      control.addEventListener("change", () => {
        pending = Number(control.value);
        send();
        entry.dragging = false;
      });
    }
    control.min = String(min);
    control.max = String(max);
    control.step = step;
    control.disabled = !data.interactable;
    control.classList.toggle("upright", !!UPRIGHT[data.direction]);
    control.style.direction = data.direction === "right_to_left" || data.direction === "bottom_to_top" ? "rtl" : "";
    if (!entry.dragging) control.value = String(data.value);
    // A bar the player cannot move (an hp bar, a day's progress) is drawn as a gauge that fills,
    // with no handle to take hold of.
    const gauge = !data.interactable;
    control.classList.toggle("gauge", gauge);
    if (gauge) {
      const share = max > min ? (Math.min(Math.max(Number(data.value), min), max) - min) / (max - min) : 0;
      const towards = { left_to_right: "right", right_to_left: "left", bottom_to_top: "top", top_to_bottom: "bottom" };
      control.style.setProperty("--fill", (share * 100).toFixed(2) + "%");
      control.style.setProperty("--towards", "to " + (towards[data.direction] || "right"));
    }
  }

  function drawInput(entry, input) {
    const { control, made } = controlOf(entry, "input", "text", "input");
    if (made) {
      control.autocomplete = "off";
      control.spellcheck = false;
      control.addEventListener("change", () => post({ kind: "text", id: entry.id, text: control.value }));
      control.addEventListener("keydown", (e) => {
        if (e.key === "Enter") control.blur();
      });
    }
    control.placeholder = String(input.placeholder || "");
    control.disabled = !input.interactable;
    if (document.activeElement !== control) control.value = String(input.text);
  }

  function drawDropdown(entry, dropdown) {
    const { control, made } = controlOf(entry, "select", null, "dropdown");
    if (made) control.addEventListener("change", () => post({ kind: "choice", id: entry.id, value: control.selectedIndex }));
    if (!same(entry.options, dropdown.options)) {
      entry.options = dropdown.options;
      control.replaceChildren(...(dropdown.options || []).map((words) => {
        const option = element("option");
        option.textContent = String(words);
        return option;
      }));
    }
    control.disabled = !dropdown.interactable;
    if (document.activeElement !== control) control.selectedIndex = Number(dropdown.value) || 0;
  }

  // ---- scroll views: vertical position 0 is the bottom, 1 the top.
  function bindScrolling(entry) {
    if (entry.scrollBound) return;
    entry.scrollBound = true;
    let timer = null;
    entry.kids.addEventListener("scroll", () => {
      const room = entry.kids.scrollHeight - entry.kids.clientHeight;
      if (entry.settingScroll !== null && Math.abs(entry.kids.scrollTop - entry.settingScroll) < 2) return;
      entry.settingScroll = null;
      entry.scrolledAt = performance.now();
      entry.following = entry.kids.scrollTop >= room - 4;
      if (room <= 0 || !entry.scrollView) return;
      clearTimeout(timer);
      timer = setTimeout(() => {
        const now = entry.kids.scrollHeight - entry.kids.clientHeight;
        if (now > 0) post({ kind: "scroll", id: entry.id, value: 1 - entry.kids.scrollTop / now });
      }, 120);
    });
  }
  // A log (a scroll view whose content is lines of text) shows its newest line as it grows, unless
  // the player has scrolled up from there; it moves elsewhere only when the program moves it.
  // Any other scroll view sits where the program puts it.
  function isLog(object) {
    const content = (object.children || []).find((child) => child.id === object.scroll_view.content);
    const lines = content && Array.isArray(content.children) ? content.children : [];
    return lines.length > 0 && lines.every((line) => line.text && !line.button && !(line.children || []).length);
  }
  function programPositionOf(entry) {
    return Math.min(Math.max(Number(entry.scrollView.position) || 0, 0), 1);
  }
  function applyScroll(entry) {
    if (!entry.scrollView) return;
    const position = programPositionOf(entry);
    const moved = entry.programPosition !== undefined && entry.programPosition !== position;
    entry.programPosition = position;
    if (performance.now() - (entry.scrolledAt || -Infinity) < SCROLL_HANDS_OFF_MS) return;
    const room = entry.kids.scrollHeight - entry.kids.clientHeight;
    if (room <= 0) return;
    if (entry.log && moved) entry.following = position < 0.001;
    if (entry.log && !entry.following && !moved) return;
    const top = entry.log && entry.following ? room : Math.round((1 - position) * room);
    if (Math.abs(entry.kids.scrollTop - top) < 1) return;
    entry.settingScroll = top;
    entry.kids.scrollTop = top;
  }

  // ---- sounds: content/sounds/NAME, started again whenever the program's play count grows.
  function drawAudio(entry, audio) {
    const clip = String(audio.clip || "");
    const plays = Number(audio.plays) || 0;
    if (!MEDIA_NAME.test(clip) || !sounds.has(clip)) {
      // A clip the program does not have: a sound that plays once ends at once, as if it had played.
      stopAudio(entry);
      if (audio.playing && !audio.loop && plays !== entry.silentPlays) post({ kind: "audio_ended", id: entry.id });
      entry.silentPlays = plays;
      return;
    }
    if (!entry.player || entry.player.clip !== clip) {
      stopAudio(entry);
      const player = new Audio(withToken("/sounds/" + clip));
      entry.player = { element: player, clip, plays: 0 };
      const ended = () => {
        if (!player.loop) post({ kind: "audio_ended", id: entry.id });
      };
      player.addEventListener("ended", ended);
      player.addEventListener("error", ended);
    }
    const player = entry.player.element;
    player.loop = !!audio.loop;
    player.volume = Math.min(Math.max(Number(audio.volume) || 0, 0), 1);
    if (audio.playing && plays !== entry.player.plays) {
      player.currentTime = 0;
      player.play().catch(() => {
        if (!player.loop) post({ kind: "audio_ended", id: entry.id });
      });
    } else if (!audio.playing && !player.paused) {
      player.pause();
    }
    entry.player.plays = plays;
  }
  function stopAudio(entry) {
    if (!entry.player) return;
    entry.player.element.pause();
    entry.player = null;
  }
  // When the game has ended: every sound stops loading too, as its server is going away.
  function silenceAll() {
    for (const entry of drawn.values()) {
      if (!entry.player) continue;
      const player = entry.player.element;
      stopAudio(entry);
      player.removeAttribute("src");
      player.load();
    }
  }

  // ---- layout hints: how an object arranges its children, and its own size and place.
  const ANCHORS = {
    upper_left: [0, 0], upper_center: [50, 0], upper_right: [100, 0],
    middle_left: [0, 50], middle_center: [50, 50], middle_right: [100, 50],
    lower_left: [0, 100], lower_center: [50, 100], lower_right: [100, 100],
  };
  function drawLayout(entry, layout, parentArrange) {
    const el = entry.el;
    const kids = entry.kids;
    const arrange = layout ? layout.arrange : "column";
    const scrolls = arrange === "scrolling" || !!entry.scrollView;
    kids.className = "kids" + (arrange === "row" ? " row" : "") + (arrange === "grid" ? " grid" : "") +
      (arrange === "overlay" ? " overlay" : "") + (scrolls ? " scrolls" : "") +
      (entry.scrollView && entry.scrollView.horizontal ? " sideways" : "");
    kids.style.gap = layout ? px(layout.spacing) : "4px";
    kids.style.gridTemplateColumns = arrange === "grid"
      ? "repeat(" + Math.min(Math.max(Math.floor(layout.columns) || 1, 1), 24) + ", minmax(0, 1fr))" : "";
    el.classList.toggle("scroller", scrolls);
    const width = layout && layout.width > 0 ? layout.width : 0;
    const height = layout && layout.height > 0 ? layout.height : 0;
    el.style.width = width ? px(width) : "";
    el.style.height = height ? px(height) : "";
    el.classList.toggle("sized", !!(width || height));
    el.classList.toggle("fixed-width", !!width);
    // In an overlay a child sits at one of nine places of its parent, or fills it; offsets run
    // right and down in page pixels.
    el.style.left = el.style.top = el.style.right = el.style.bottom = el.style.transform = "";
    el.classList.toggle("filling", parentArrange === "overlay" && !ANCHORS[layout ? layout.place : "fill"]);
    if (parentArrange === "overlay") {
      const place = layout ? layout.place : "fill";
      const dx = layout ? layout.offset_x || 0 : 0;
      const dy = layout ? layout.offset_y || 0 : 0;
      const anchor = ANCHORS[place];
      if (!anchor) {
        el.style.left = el.style.top = el.style.right = el.style.bottom = "0";
      } else {
        el.style.left = anchor[0] + "%";
        el.style.top = anchor[1] + "%";
        el.style.transform = "translate(" + -anchor[0] + "%, " + -anchor[1] + "%) translate(" + dx + "px, " + dy + "px)";
      }
    }
    return arrange;
  }

  // ---- popups: a panel that blocks input, one placed in the middle of an overlay, or one given a
  // place in a parent that does not overlay (where a place can only mean that it floats). Each layer
  // draws its popups in a tray of its own, centred over the dimmed layer and stacked so that none
  // hides another, each scrolling inside itself when the screen is too short for it. A floating
  // panel that blocks nothing is docked at the layer's foot instead, undimmed, and the rest of the
  // layer scrolls in the room above it: its scene leaves the controls under it free to use.
  function isPopup(object, parentArrange) {
    if (parentArrange === null) return false;
    if (object.blocker) return true;
    const place = object.layout ? object.layout.place : "fill";
    return parentArrange === "overlay" ? place === "middle_center" : !!place && place !== "fill";
  }
  function isDocked(object, parentArrange) {
    return !object.blocker && parentArrange !== "overlay";
  }
  function holderOf(entry, part) {
    if (!entry.parts[part]) entry.parts[part] = entry.el.appendChild(element("div", part));
    return entry.parts[part];
  }

  // ---- the tree
  // Counts what the drawing of a snapshot changed (objects drawn again, put in place or taken
  // away), so that a scroll view knows whether anything inside it changed.
  let touches = 0;
  function entryFor(object) {
    let entry = drawn.get(object.id);
    if (entry) return entry;
    const el = element("div", "node");
    const kids = element("div", "kids");
    el.appendChild(kids);
    el.dataset.id = String(object.id);
    entry = { id: object.id, el, kids, parts: {}, settingScroll: null, following: true };
    drawn.set(object.id, entry);
    return entry;
  }

  function removePart(entry, part, memo) {
    if (entry.parts[part]) {
      entry.parts[part].remove();
      delete entry.parts[part];
    }
    if (memo) entry[memo] = null;
  }

  // What an object's own drawing depends on: all it holds but its children, where it stands, the
  // captions of its children (a light one darkens its picture) and the media the page knows of.
  // An object whose key is the one it was last drawn with is not drawn again.
  function ownKey(object, parentArrange, depth, children) {
    const own = {};
    for (const name of Object.keys(object)) if (name !== "children") own[name] = object[name];
    return JSON.stringify([parentArrange, depth, children.length, lightCaption(object, children), mediaGeneration, own]);
  }

  function update(object, parentArrange, seen, depth, popups) {
    const touchesBefore = touches;
    const entry = entryFor(object);
    seen.add(object.id);
    const el = entry.el;
    const children = Array.isArray(object.children) ? object.children : [];
    entry.scrollView = object.scroll_view || null;
    entry.log = !!entry.scrollView && isLog(object);
    entry.hasButton = !!object.button;
    entry.covered = !!object.covered;
    entry.blocks = !!object.blocker;
    const hasControl = !!(object.toggle || object.slider || object.scrollbar || object.input || object.dropdown);

    const key = ownKey(object, parentArrange, depth, children);
    if (entry.ownKey !== key) {
      touches += 1;
      entry.ownKey = key;
      entry.popup = isPopup(object, parentArrange);
      entry.docked = entry.popup && isDocked(object, parentArrange);
      el.classList.toggle("popup", entry.popup);
      el.classList.toggle("docked", entry.docked);
      el.dataset.name = String(object.name);
      el.classList.toggle("layer", depth === 0);

      if (object.image) drawImage(entry, object.image, !children.length && !object.text && !hasControl);
      else removePart(entry, "picture", "image");
      el.classList.toggle("light-caption", !!object.image && lightCaption(object, children));
      if (object.text) drawLabel(entry, object.text);
      else removePart(entry, "label", "text");

      if (object.button) drawButton(entry, object.button);
      else if (entry.buttonBound) {
        el.classList.remove("button", "disabled");
        el.removeAttribute("role");
        el.removeAttribute("tabindex");
      }

      // Pictures, labels and controls catch the pointer; empty containers let it through to what
      // lies below, as the original screens expect.
      // A blocking panel catches every pointer over it, drawn or not.
      el.classList.toggle("hit", !!(object.image || object.text || object.button || hasControl || entry.scrollView ||
        object.blocker));
      // An object with nothing to draw and no wanted size (a sound, a script holder) takes no room.
      const sized = object.layout && (object.layout.width > 0 || object.layout.height > 0);
      // A popup with nothing in it (a holder whose panels are all hidden) is not drawn at all.
      const drawsNothing = !children.length && !(object.image || object.text || object.button || hasControl || entry.scrollView);
      el.classList.toggle("empty", drawsNothing && (!sized || entry.popup));
      // A toggle stands in one row with its label.
      el.classList.toggle("switch", !!object.toggle);
      entry.arrange = drawLayout(entry, object.layout || null, entry.popup ? "popup" : parentArrange);
    }
    if (entry.popup) (entry.docked ? popups.docked : popups.centred).push(el);

    // Controls are drawn every time: what the player is typing or dragging decides what they show.
    if (object.toggle) drawToggle(entry, object.toggle);
    else if (object.slider) {
      const s = object.slider;
      drawRange(entry, s, "slider", Math.min(s.min, s.max), Math.max(s.min, s.max), s.whole ? "1" : "any");
    } else if (object.scrollbar) drawRange(entry, object.scrollbar, "scrollbar", 0, 1, "any");
    else if (object.input) drawInput(entry, object.input);
    else if (object.dropdown) drawDropdown(entry, object.dropdown);
    else removePart(entry, "control", "options");

    if (object.audio) drawAudio(entry, object.audio);
    else stopAudio(entry);

    // A control under a blocking panel can be neither focused nor used from the keyboard.
    el.classList.toggle("covered", entry.covered);
    if (entry.parts.control) entry.parts.control.tabIndex = entry.covered ? -1 : 0;
    if (entry.covered) entry.kids.tabIndex = -1;  // a scrolling area would take the focus
    else entry.kids.removeAttribute("tabindex");
    if (entry.covered && (document.activeElement === el || document.activeElement === entry.parts.control)) {
      document.activeElement.blur();
    }

    if (entry.scrollView) bindScrolling(entry);
    const kids = children.map((child) => update(child, entry.arrange, seen, depth + 1, popups));
    placeChildren(entry.kids, kids.filter((kid) => !kid.classList.contains("popup")));
    entry.touched = touches !== touchesBefore;
    return el;
  }

  // Puts the elements in the container in this order (later ones draw on top), moving only those
  // out of place so that a control being used keeps its focus.
  function placeChildren(container, elements) {
    elements.forEach((el, index) => {
      if (container.children[index] !== el) {
        container.insertBefore(el, container.children[index] || null);
        touches += 1;
      }
    });
    while (container.children.length > elements.length) {
      container.lastElementChild.remove();
      touches += 1;
    }
  }

  // Whether a blocking panel is shown anywhere in the object's subtree.
  function holdsBlocker(object) {
    return !!object.blocker || (Array.isArray(object.children) && object.children.some(holdsBlocker));
  }

  function render(snapshot) {
    const seen = new Set();
    const roots = Array.isArray(snapshot.roots) ? snapshot.roots : [];
    placeChildren(screen, roots.map((root) => {
      const popups = { centred: [], docked: [] };
      const el = update(root, null, seen, 0, popups);
      // What lies before the last blocking popup is under it: drawn behind it, not beside it.
      const top = popups.centred.findLastIndex((popup) => drawn.get(Number(popup.dataset.id)).blocks);
      popups.centred.forEach((popup, index) => popup.classList.toggle("beneath", index < top));
      const layer = drawn.get(root.id);
      placeChildren(holderOf(layer, "dock"), popups.docked);
      placeChildren(holderOf(layer, "tray"), popups.centred);
      return el;
    }));
    // Whole layers below the one that holds the top blocking panel are out of reach, scrolling
    // areas and all; within that layer the snapshot marks each covered control.
    let top = -1;
    roots.forEach((root, index) => { if (holdsBlocker(root)) top = index; });
    roots.forEach((root, index) => { drawn.get(root.id).el.inert = index < top; });
    for (const [id, entry] of drawn) {
      if (!seen.has(id)) {
        stopAudio(entry);
        entry.el.remove();
        drawn.delete(id);
      }
    }
    // Placing a scroll view reads its height, which makes the browser lay the page out there and
    // then: only the views whose content changed or that the program moved are placed again.
    for (const entry of drawn.values()) {
      if (entry.scrollView && (entry.touched || entry.programPosition !== programPositionOf(entry))) applyScroll(entry);
    }
    screen.dataset.version = String(version);
  }

  // ---- the socket: the program pushes the whole snapshot after each frame that changed it, and the
  // first one as soon as the socket opens, so a page that reconnects is at once up to date.
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  let gameOver = false;

  function take(message) {
    if (message.type === "snapshot") {
      version = Number(message.version) || 0;
      render(message.snapshot || {});
    } else if (message.type === "hello") {
      pictures = new Set(Array.isArray(message.pictures) ? message.pictures.map(String) : []);
      mediaGeneration += 1;
      sounds = new Set(Array.isArray(message.sounds) ? message.sounds.map(String) : []);
    } else if (message.type === "answer") {
      answers.push(message);
      if (answers.length > 50) answers.shift();
      screen.dataset.lastAnswer = message.ok ? "ok" : String(message.error || "");
    } else if (message.type === "quit") {
      gameOver = true;
      silenceAll();
      showStatus("游戏已退出");
      screen.classList.add("over");
    }
  }

  // Why the socket would not open: a refused address (a tab of an earlier run, whose token is no
  // longer good) is not worth retrying; a game that is not there yet is.
  async function refused() {
    try {
      const answer = await fetch(location.href, { cache: "no-store" });
      return answer.status === 403;
    } catch (e) {
      return false;
    }
  }

  function connect() {
    return new Promise((closed) => {
      const scheme = location.protocol === "https:" ? "wss://" : "ws://";
      const opened = new WebSocket(scheme + location.host + withToken("/socket"));
      let wasOpen = false;
      opened.addEventListener("open", () => {
        wasOpen = true;
        socket = opened;
        hideStatus();
      });
      opened.addEventListener("message", (e) => {
        let message;
        try {
          message = JSON.parse(e.data);
        } catch (error) {
          return;
        }
        take(message);
      });
      opened.addEventListener("close", () => {
        if (socket === opened) socket = null;
        closed(wasOpen);
      });
    });
  }

  async function stayConnected() {
    let wait = 250;
    while (!gameOver) {
      const wasOpen = await connect();
      if (gameOver) return;
      if (await refused()) {
        showStatus("无权访问：请打开游戏启动时打印的地址");
        return;
      }
      showStatus("与游戏的连接已断开，正在重连……");
      wait = wasOpen ? 250 : Math.min(wait * 2, 4000);
      await pause(wait);
    }
  }
  stayConnected();
})();
