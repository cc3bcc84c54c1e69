#!/usr/bin/python3
"""A screen reader on the desktop's accessibility bus (AT-SPI over D-Bus), reading a program as Orca does.

It registers with the accessibility registry for the events Orca listens to (children added and removed, state
changes, focus, window activation, names and texts), so the program's bridge sends them, and it answers each
event by asking about the objects the event names (name, role, state): the source and the child or object in
its data, and for a focus or an activation the source's parents up to the window, as Orca builds what it
speaks. Between events it walks the whole tree of every program on the bus, again and again until it is
stopped: every node's name, description, role, state, interfaces, bounds, index in its parent, relations,
actions, children and, where the node has text, its text. The questions go out without waiting for each
answer, many at a time, so that they queue in the program while it changes page, as a real reader's do.

After each whole tree it writes how many it read so far to the file named by TUNZO_SCREEN_READER_PROGRESS,
where the program under test looks to wait for the reader. When it stops it writes a line to the file given as its argument: how many whole trees it read, the largest,
and how many events it heard.
"""

import collections
import os
import signal
import sys

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
TEXT = "org.a11y.atspi.Text"
ACTION = "org.a11y.atspi.Action"
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
NULL_PATH = "/org/a11y/atspi/null"
REGISTRY = "org.a11y.atspi.Registry"
REGISTRY_PATH = "/org/a11y/atspi/registry"
CALL_TIMEOUT_MS = 5000
# Questions on their way at once: a reader does not wait for one answer before it asks the next.
IN_FLIGHT = 64
# Objects named by events and not yet read, at most.
LONGEST_BACKLOG = 64
# A tree larger than this (a long list's every cell) is read that far in one walk.
LARGEST_WALK = 4000
# The events Orca registers for.
EVENTS = [
    "object:children-changed",
    "object:state-changed",
    "object:property-change",
    "object:text-changed",
    "object:text-caret-moved",
    "object:selection-changed",
    "object:active-descendant-changed",
    "object:value-changed",
    "focus:",
    "window:activate",
    "window:deactivate",
    "window:create",
    "window:destroy",
]
EVENT_INTERFACES = ["org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Focus", "org.a11y.atspi.Event.Window"]


def tell_progress(trees):
    """Writes how many whole trees were read so far to the file the program under test watches, if any: a user
    waits for the reader to have read the page before going on, as a person listening to it does."""
    progress = os.environ.get("TUNZO_SCREEN_READER_PROGRESS")
    if not progress:
        return
    with open(progress + ".new", "w", encoding="utf-8") as file:
        file.write(f"{trees}\n")
    os.replace(progress + ".new", progress)


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for _ in range(100):
        try:
            reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
            flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                     | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
            return Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)
        except GLib.Error:
            GLib.usleep(100_000)
    raise SystemExit("the accessibility bus did not start")


def register_events(bus):
    """Tells the registry which events this reader listens to; the program's bridge sends those only."""
    xml = bus.call_sync(REGISTRY, REGISTRY_PATH, "org.freedesktop.DBus.Introspectable", "Introspect", None,
                        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None).unpack()[0]
    info = Gio.DBusNodeInfo.new_for_xml(xml).lookup_interface(REGISTRY)
    method = info.lookup_method("RegisterEvent")
    signature = "".join(arg.signature for arg in method.in_args)
    for event in EVENTS:
        # The registry's newer versions take the properties to send along with the event, and the program.
        args = {"s": (event,), "sas": (event, []), "sass": (event, [], "")}[signature]
        bus.call_sync(REGISTRY, REGISTRY_PATH, REGISTRY, "RegisterEvent", GLib.Variant(f"({signature})", args),
                      None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)


class Reader:
    def __init__(self, bus):
        self.bus = bus
        self.in_flight = 0
        # Objects named by events, with how many of their parents to read too, and the walk's nodes.
        # An object named again before it was read is read once.
        self.urgent = collections.OrderedDict()
        self.turn = False
        self.walk = collections.deque()
        self.walk_size = 0
        self.walk_pending = 0
        self.trees = 0
        self.largest = 0
        self.events = 0
        self.stopping = False
        self.rested = False
        self.loop = GLib.MainLoop()

    # --- asking ------------------------------------------------------------------------------------------

    def ask(self, name, path, interface, method, args=None, on_answer=None, reply_type=None):
        self.in_flight += 1

        def answered(connection, result):
            self.in_flight -= 1
            try:
                value = connection.call_finish(result).unpack()
            except GLib.Error:
                value = None
            # A node that went away answers with an error: its callback hears None.
            if on_answer:
                on_answer(value)
            self.pump()

        self.bus.call(name, path, interface, method, args, reply_type, Gio.DBusCallFlags.NO_AUTO_START,
                      CALL_TIMEOUT_MS, None, answered)

    def get(self, name, path, interface, prop, on_answer=None):
        self.ask(name, path, PROPERTIES, "Get", GLib.Variant("(ss)", (interface, prop)), on_answer)

    def announce(self, name, path, ancestors):
        """Asks what a reader speaks of an object an event named: its name, role and state, and its parents'
        up to `ancestors` levels (the context of a focused object)."""
        self.get(name, path, ACCESSIBLE, "Name")
        self.ask(name, path, ACCESSIBLE, "GetRole")
        self.ask(name, path, ACCESSIBLE, "GetState")

        def parent(answer):
            if not answer:
                return
            parent_name, parent_path = answer[0]
            if ancestors > 0 and parent_path not in (NULL_PATH, ROOT):
                self.hear(parent_name, parent_path, ancestors - 1)

        if ancestors > 0:
            self.get(name, path, ACCESSIBLE, "Parent", parent)

    def read_node(self, name, path, on_children):
        """Asks everything a reader speaks or uses about one node of the walk; its children go to
        `on_children` (None when it went away)."""
        self.get(name, path, ACCESSIBLE, "Name")
        self.get(name, path, ACCESSIBLE, "Description")
        self.ask(name, path, ACCESSIBLE, "GetRole")
        self.ask(name, path, ACCESSIBLE, "GetState")
        self.ask(name, path, ACCESSIBLE, "GetIndexInParent")
        self.ask(name, path, ACCESSIBLE, "GetRelationSet")
        self.ask(name, path, COMPONENT, "GetExtents", GLib.Variant("(u)", (0,)))

        def interfaces(answer):
            if answer and TEXT in answer[0]:
                self.ask(name, path, TEXT, "GetText", GLib.Variant("(ii)", (0, -1)))
            if answer and ACTION in answer[0]:
                self.ask(name, path, ACTION, "GetActions")

        self.ask(name, path, ACCESSIBLE, "GetInterfaces", on_answer=interfaces)

        def first_and_last_child(answer):
            # As Orca steps into a node and a review reaches its end: the first and the last child by index,
            # besides the list of them all. The count is the one read now; by the time the question arrives
            # the page may have changed and the node have fewer children.
            if answer and answer[0] > 0:
                for index in sorted({0, answer[0] - 1}):
                    self.ask(name, path, ACCESSIBLE, "GetChildAtIndex", GLib.Variant("(i)", (index,)))

        self.get(name, path, ACCESSIBLE, "ChildCount", first_and_last_child)
        self.ask(name, path, ACCESSIBLE, "GetChildren", on_answer=on_children)

    # --- the walk ------------------------------------------------------------------------------------------

    def start_walk(self):
        names = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   "ListNames", None, None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS,
                                   None).unpack()[0]
        self.walk_size = 0
        for name in names:
            if name.startswith(":") and name != self.bus.get_unique_name():
                self.walk.append((name, ROOT))

    def walk_node(self, name, path):
        self.walk_size += 1
        self.walk_pending += 1

        def children(answer):
            self.walk_pending -= 1
            for child_name, child_path in answer[0] if answer else []:
                if child_path != NULL_PATH and self.walk_size + len(self.walk) < LARGEST_WALK:
                    self.walk.append((child_name, child_path))

        self.read_node(name, path, on_children=children)

    def walk_ended(self):
        if self.walk_size > 1:
            self.trees += 1
            self.largest = max(self.largest, self.walk_size)
            tell_progress(self.trees)

    # --- events --------------------------------------------------------------------------------------------

    def hear(self, name, path, ancestors):
        key = (name, path)
        self.urgent[key] = max(ancestors, self.urgent.get(key, 0))
        # A reader that falls behind drops the oldest events, as Orca does with a flood of them.
        while len(self.urgent) > LONGEST_BACKLOG:
            self.urgent.popitem(last=False)

    def on_event(self, _connection, sender, path, _interface, member, parameters):
        self.events += 1
        self.hear(sender, path, 8 if member in ("Focus", "Activate") else 0)
        values = parameters.unpack()
        # The child added or removed, the object now active or focused.
        data = values[3] if len(values) > 3 else None
        if isinstance(data, tuple) and len(data) == 2 and isinstance(data[1], str) and data[1].startswith("/"):
            if data[1] != NULL_PATH:
                self.hear(data[0] or sender, data[1], 0)
        self.pump()

    # --- the pump ------------------------------------------------------------------------------------------

    def pump(self):
        if self.stopping:
            if self.in_flight == 0:
                self.loop.quit()
            return
        while self.in_flight < IN_FLIGHT:
            if not self.walk and self.walk_pending == 0:
                self.walk_ended()
                if self.walk_size <= 1 and not self.rested:
                    # No program's tree yet: looked for again shortly.
                    self.rested = True
                    GLib.timeout_add(20, self.idle_pump)
                    return
                self.rested = False
                self.start_walk()
            # Turn about: an object an event named, then a node of the walk, so neither starves.
            self.turn = not self.turn
            if self.urgent and (self.turn or not self.walk):
                (name, path), ancestors = self.urgent.popitem(last=False)
                self.announce(name, path, ancestors)
            elif self.walk:
                name, path = self.walk.pop()
                self.walk_node(name, path)
            else:
                return

    def idle_pump(self):
        self.pump()
        return False

    def stop(self):
        self.stopping = True
        self.urgent.clear()
        self.walk.clear()
        if self.in_flight == 0:
            self.loop.quit()
        return False

    def run(self):
        for interface in EVENT_INTERFACES:
            self.bus.signal_subscribe(None, interface, None, None, None, Gio.DBusSignalFlags.NONE, self.on_event)
        GLib.idle_add(self.idle_pump)
        self.loop.run()


def main():
    bus = accessibility_bus()
    reader = Reader(bus)
    for signum in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, signum, reader.stop)
    register_events(bus)
    reader.run()
    with open(sys.argv[1], "w", encoding="utf-8") as report:
        report.write(f"{reader.trees} {reader.largest} {reader.events}\n")


if __name__ == "__main__":
    main()
