#!/usr/bin/python3
"""A screen reader on the desktop's accessibility bus (AT-SPI over D-Bus), as Orca reads a program.

It walks the whole tree of every program on the bus (names, roles, states, children), again and again, until it
is stopped, so each page change of the program under test is read from outside right after it happens. When it
stops it writes how many whole trees it read, and the largest, to the file given as its argument.
"""

import signal
import sys

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
CALL_TIMEOUT_MS = 5000

stopping = False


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


def call(bus, name, path, interface, method, args=None):
    return bus.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS,
                         None).unpack()


def read_node(bus, name, path):
    """Reads one node as a reader announces it and returns its children; a node that went away is skipped."""
    try:
        call(bus, name, path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (ACCESSIBLE, "Name")))
        call(bus, name, path, ACCESSIBLE, "GetRole")
        call(bus, name, path, ACCESSIBLE, "GetState")
        return call(bus, name, path, ACCESSIBLE, "GetChildren")[0]
    except GLib.Error:
        return []


def read_tree(bus, name):
    count = 0
    pending = [(name, ROOT)]
    while pending and not stopping:
        node_name, path = pending.pop()
        count += 1
        pending.extend(child for child in read_node(bus, node_name, path) if child[1] != "/org/a11y/atspi/null")
    return count


def programs(bus):
    names = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames")[0]
    return [name for name in names if name.startswith(":")]


def main():
    global stopping

    def stop(*_):
        global stopping
        stopping = True

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    bus = accessibility_bus()
    trees = 0
    largest = 0
    while not stopping:
        for name in programs(bus):
            size = read_tree(bus, name)
            if size > 1:
                trees += 1
                largest = max(largest, size)
        GLib.usleep(20_000)
    with open(sys.argv[1], "w", encoding="utf-8") as report:
        report.write(f"{trees} {largest}\n")


if __name__ == "__main__":
    main()
