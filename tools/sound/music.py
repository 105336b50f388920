"""The game's two music loops by clip name."""

from fight_song import FightMusic
from menu_song import MainMenuMusic

Songs = {"MainMenuMusic": MainMenuMusic, "FightMusic": FightMusic}
