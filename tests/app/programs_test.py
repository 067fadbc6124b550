"""Starts the real programs. BRENNOVA_BUILD names the folder that holds them."""

import contextlib
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import Desktop, wait_for

BUILD = Path(os.environ["BRENNOVA_BUILD"])
CONTENT = Path(__file__).parents[2] / "content"

# The screen's top left quarter is lit until it is tapped, and then the bottom right one.
CORNERS = """
components: {Canvas: {}}
children:
  - {name: After, active: false, rect: {anchor: [0.5, 0, 1, 0.5], size: 0}, components: {Image: {}}}
  - name: Before
    rect: {anchor: [0, 0.5, 0.5, 1], size: 0}
    components:
      Image: {}
      Button:
        onClick:
          - {target: ../After, call: Object.SetActive, with: true}
          - {target: ., call: Object.SetActive, with: false}
"""


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.environment = {name: value for name, value in os.environ.items() if name not in hidden}
        self.environment.update(XDG_DATA_HOME=str(self.folder), ALSOFT_DRIVERS="null")

    def run_program(self, name, *arguments, commands=""):
        return subprocess.run([BUILD / name, *arguments], env=self.environment, cwd=self.folder, input=commands,
                              capture_output=True, text=True, timeout=120)

    def with_scene(self, text):
        """The arguments that make playtest open that scene."""
        content = shutil.copytree(CONTENT, self.folder / "content", dirs_exist_ok=True)
        (content / "scenes/trial.yaml").write_text(text)
        return "--content", content, "--scene", "Trial"


class WindowTest(ProgramTest):
    @contextlib.contextmanager
    def window_of(self, name, *arguments):
        with Desktop() as self.desktop:
            program = subprocess.Popen([BUILD / name, *arguments], cwd=self.folder,
                                       env={**self.environment, "DISPLAY": self.desktop.name})
            try:
                wait_for(lambda: program.poll() is not None or self.desktop.lit_area(), "a picture")
                window = self.desktop.find_window("Brennova")
                self.assertTrue(window)
                yield window
                self.desktop.close(window)
                self.assertEqual(program.wait(60), 0)
            finally:
                program.kill()
                program.wait()

    def resize(self, window, width, height):
        self.desktop.xdotool("windowmove", window, 0, 0, "windowsize", window, width, height)

    def expect_lit(self, *area):
        wait_for(lambda: self.desktop.lit_area() == area, f"the picture to cover {area}")


class Window(WindowTest):
    def test_the_game_keeps_its_shape_and_closes_cleanly(self):
        with self.window_of("brennova") as window:
            self.assertEqual(self.desktop.size_of(window), (540, 960))
            self.resize(window, 1000, 640)
            self.expect_lit(320, 0, 360, 640)
            self.resize(window, 270, 900)
            self.expect_lit(0, 210, 270, 480)

    def test_the_mouse_touches_what_it_points_at(self):
        with self.window_of("playtest", "--window", *self.with_scene(CORNERS)) as window:
            self.resize(window, 1000, 640)
            self.expect_lit(320, 0, 180, 320)
            self.desktop.xdotool("mousemove", 495, 315, "click", 1, "mousemove", 1500, 900)
            self.expect_lit(500, 320, 180, 320)

    def test_without_a_display_it_says_so_in_one_line(self):
        result = self.run_program("brennova")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\A.*no display.*\n\Z")


class Battle(WindowTest):
    """Positions are pixels of the 540 by 960 window."""

    CARDS = (96, 839), (270, 839)
    FIGHT_BUTTON = 490, 925
    CELL = 63
    FINGER_OFFSET = 1.5

    @staticmethod
    def is_green(red, green, blue):
        return green > max(red, blue) + 40

    @staticmethod
    def is_red(red, green, _):
        return red > green + 70

    def on_board(self, x, y):
        return round(270 + self.CELL * (x - 3)), round(664.6 - self.CELL * y)

    def events(self):
        journal = self.folder / "analytics.jsonl"
        lines = journal.read_text().split("\n")[:-1] if journal.exists() else []
        return [(event["event"], event["parameters"].get("block_type")) for event in map(json.loads, lines)
                if event["event"] in ("block_rotate", "block_placed", "wave_start")]

    def expect_color(self, at, fits):
        wait_for(lambda: fits(*self.desktop.color_at(*at)), f"the colour at {at}")

    def click(self, at):
        self.desktop.xdotool("mousemove", *at, "click", 1)

    def drag(self, card, first, second, look):
        """Holds a block of two over these cells until the second shows that colour, and lets go."""
        x, y = (first[0] + second[0]) / 2, (first[1] + second[1]) / 2
        self.desktop.xdotool("mousemove", *self.CARDS[card], "mousedown", 1,
                             "mousemove", *self.on_board(x, y - self.FINGER_OFFSET))
        corner = self.on_board(second[0] + 0.38, second[1] + 0.3)
        self.expect_color(corner, look)
        self.desktop.xdotool("mouseup", 1)
        self.expect_color(corner, lambda *color: not look(*color))

    def test_a_card_is_turned_refused_and_placed_with_the_mouse(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        fighters = content / "data/fighters.yaml"
        fighters.write_text(re.sub(r"ManaCost: .*\]\]", "ManaCost: 1, UnitPositions: [[0, 0], [1, 0]]",
                                   fighters.read_text()))
        lying, standing = "(0, 0), (1, 0)", "(0, 0), (0, -1)"

        with self.window_of("playtest", "--window", "--content", content, "--data", self.folder,
                            "--scene", "Level1") as window:
            self.resize(window, 540, 960)
            self.expect_color(self.FIGHT_BUTTON, lambda red, green, blue: red > 240 and green > 140 and blue < 90)
            self.click(self.CARDS[0])
            wait_for(lambda: ("block_rotate", standing) in self.events(), "the card to turn")
            self.drag(0, (2, 2), (2, 3), self.is_green)
            self.drag(1, (2, 3), (3, 3), self.is_red)
            self.drag(1, (4, 3), (5, 3), self.is_green)
            self.click(self.FIGHT_BUTTON)
            wait_for(lambda: ("wave_start", None) in self.events(), "the fight")
        self.assertEqual(self.events(), [("block_rotate", standing), ("block_placed", standing),
                                         ("block_placed", lying), ("wave_start", None)])


class Playtest(ProgramTest):
    def test_it_answers_each_line_and_saves_a_shot(self):
        result = self.run_program("playtest", "--height", "2400", "--seed", "7", *self.with_scene(CORNERS),
                                  commands="tap Before\nnonsense\nlook\nshot a shot.png\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([len(answer["errors"]) for answer in answers], [0, 1, 0, 0])
        self.assertEqual(answers[2]["scene"], "Trial")
        self.assertEqual(answers[2]["objects"][1]["rect"], [540, 1200, 540, 1200])
        self.assertEqual(struct.unpack_from(">2I", (self.folder / "a shot.png").read_bytes(), 16), (1080, 2400))

    def test_it_refuses_to_start_on_a_mistake(self):
        for arguments, complaint in ((self.with_scene("nmae: x")[:2], "trial.yaml:1"),
                                     (("--scene", "Nowhere"), "Nowhere"), (("--content", "nowhere"), "nowhere"),
                                     (("--height", "100"), "1920"), (("--seed",), "Usage")):
            with self.subTest(complaint):
                result = self.run_program("playtest", *arguments, commands="look\n")
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
