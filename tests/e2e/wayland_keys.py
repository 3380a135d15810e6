#!/usr/bin/python3
"""A keyboard for a Wayland compositor that stamps each key itself, as a real
keyboard's driver does: zwp_virtual_keyboard_v1, with the time of every key
its moment on the monotonic clock as it is sent. wtype cannot set the time.

It speaks the Wayland wire protocol itself, so it needs no library. It reads
one command a line from standard input and answers each with one line:

    key <name>   presses and releases the key; answers the press's stamp (ms)
    stop <pid>   SIGSTOP to pid; answers "ok"
    go <pid>     SIGCONT to pid; answers "ok"

Key names: a to z, space, shift. The compositor is the one WAYLAND_DISPLAY
and XDG_RUNTIME_DIR name.

    wayland_keys.py
"""

import array
import os
import signal
import socket
import struct
import sys
import time

# evdev key codes; the keymap's are these plus 8.
KEYS = dict(zip("qwertyuiop", range(16, 26)))
KEYS.update(zip("asdfghjkl", range(30, 39)))
KEYS.update(zip("zxcvbnm", range(44, 51)))
KEYS.update(space=57, shift=42)

KEYMAP = b"""xkb_keymap {
  xkb_keycodes { include "evdev+aliases(qwerty)" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)" };
};
"""

DISPLAY_ID, REGISTRY_ID = 1, 2
KEYMAP_FORMAT_XKB_V1 = 1
PRESSED, RELEASED = 1, 0


def now_ms():
    """The monotonic clock in milliseconds, cut to 32 bits as Wayland stamps are."""
    return int(time.clock_gettime(time.CLOCK_MONOTONIC) * 1000) & 0xFFFFFFFF


def string_arg(text):
    data = text.encode() + b"\0"
    padded = data + b"\0" * (-len(data) % 4)
    return struct.pack("=I", len(data)) + padded


class Connection:
    """The wire protocol: requests out, events in, ids handed out in turn."""

    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.next_id = REGISTRY_ID + 1
        self.buffer = b""

    def new_id(self):
        new = self.next_id
        self.next_id += 1
        return new

    def request(self, sender, opcode, arguments=b"", fds=()):
        header = struct.pack("=II", sender, (8 + len(arguments)) << 16 | opcode)
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        self.socket.sendmsg([header + arguments], ancillary)

    def events(self):
        """Reads what has come, as (object, opcode, arguments) triples."""
        self.buffer += self.socket.recv(65536)
        while len(self.buffer) >= 8:
            sender, word = struct.unpack_from("=II", self.buffer)
            size = word >> 16
            if len(self.buffer) < size:
                break
            yield sender, word & 0xFFFF, self.buffer[8:size]
            self.buffer = self.buffer[size:]

    def roundtrip(self, on_event=lambda *event: None):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.request(DISPLAY_ID, 0, struct.pack("=I", callback))  # wl_display.sync
        while True:
            for sender, opcode, arguments in self.events():
                if sender == DISPLAY_ID and opcode == 0:  # wl_display.error
                    _, code = struct.unpack_from("=II", arguments)
                    message = arguments[12:].split(b"\0")[0].decode()
                    sys.exit("wayland_keys: protocol error %d: %s" % (code, message))
                if sender == callback:
                    return
                on_event(sender, opcode, arguments)


class VirtualKeyboard:
    def __init__(self):
        self.connection = Connection()
        self.connection.request(DISPLAY_ID, 1, struct.pack("=I", REGISTRY_ID))  # get_registry
        self.globals = {}
        self.connection.roundtrip(self.on_global)
        seat = self.bind("wl_seat", 1)
        manager = self.bind("zwp_virtual_keyboard_manager_v1", 1)
        self.keyboard = self.connection.new_id()
        self.connection.request(manager, 0, struct.pack("=II", seat, self.keyboard))
        keymap = os.memfd_create("keymap")
        os.write(keymap, KEYMAP + b"\0")
        self.connection.request(self.keyboard, 0,
                                struct.pack("=II", KEYMAP_FORMAT_XKB_V1, len(KEYMAP) + 1),
                                fds=[keymap])
        os.close(keymap)
        self.connection.request(self.keyboard, 2, struct.pack("=IIII", 0, 0, 0, 0))  # modifiers
        self.connection.roundtrip()

    def on_global(self, sender, opcode, arguments):
        if sender != REGISTRY_ID or opcode != 0:  # wl_registry.global
            return
        name, length = struct.unpack_from("=II", arguments)
        interface = arguments[8:8 + length - 1].decode()
        self.globals[interface] = name

    def bind(self, interface, version):
        if interface not in self.globals:
            sys.exit("wayland_keys: the compositor has no " + interface)
        new = self.connection.new_id()
        self.connection.request(REGISTRY_ID, 0, struct.pack("=I", self.globals[interface]) +
                                string_arg(interface) + struct.pack("=II", version, new))
        return new

    def key(self, name):
        code = KEYS[name]
        pressed = now_ms()
        self.connection.request(self.keyboard, 1, struct.pack("=III", pressed, code, PRESSED))
        self.connection.request(self.keyboard, 1, struct.pack("=III", now_ms(), code, RELEASED))
        self.connection.roundtrip()
        return pressed


def main():
    keyboard = VirtualKeyboard()
    for line in sys.stdin:
        command, _, argument = line.strip().partition(" ")
        if command == "key":
            answer = keyboard.key(argument)
        elif command in ("stop", "go"):
            os.kill(int(argument), signal.SIGSTOP if command == "stop" else signal.SIGCONT)
            answer = "ok"
        else:
            sys.exit("wayland_keys: unknown command " + line.strip())
        print(answer, flush=True)


if __name__ == "__main__":
    main()
