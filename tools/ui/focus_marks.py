"""Focus navigation marks for a generated dialog: the root takes focus while the dialog is on
top, every control a pointer can press is a focus item, and one of them takes the first focus."""

PRESSABLE = {"Button", "Toggle", "AdButton", "PigProp"}
GRID_CELLS = {"SkinCell", "ThemeCell"}


def focus_dialog(tree, first, priority=1):
    """Marks tree as a focus root of the given priority and its controls as items; first is the
    path (below the root, as "Panel/Ok") of the control focused first, "" for the root itself."""
    root = {"type": "FocusRoot"}
    if priority:
        root["PriorityLevel"] = priority
    tree.setdefault("components", []).insert(0, root)
    found = focus_items(tree, first, "")
    if first is not None and not found:
        raise ValueError("%s has no control %r" % (tree["name"], first))
    return tree


def focus_items(n, first, path):
    """Adds an item to every pressable node of n; grid cells get an item that scrolls their
    page into view. Says whether the first-focus node was among them."""
    types = {c.get("type") for c in n.get("components", [])}
    found = False
    item = None
    if not hit_by_pointer(n):
        pass  # a key-only control (a back-key catcher) needs no focus
    elif types & GRID_CELLS:
        item = {"type": "FocusOSAItem", "IgnoreAlpha": True}
    elif types & PRESSABLE:
        item = {"type": "FocusItem"}
        if clear_image(n):
            item["IgnoreAlpha"] = True  # a see-through hit area is still a control
    if item is not None:
        if path == first:
            item["FirstFocus"] = True
            found = True
        n["components"].insert(0, item)
    for child in n.get("children", []):
        sub = child["name"] if not path else path + "/" + child["name"]
        found = focus_items(child, first, sub) or found
    return found


def clear_image(n):
    for c in n.get("components", []):
        color = c.get("color", "")
        if c.get("type") == "Image" and len(color) == 9 and color.endswith("00"):
            return True
    return False


def hit_by_pointer(n):
    return not any(c.get("type") == "Image" and c.get("raycastTarget") is False
                   for c in n.get("components", []))
