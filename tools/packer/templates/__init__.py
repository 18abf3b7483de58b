"""The art kit. A template is a function from a box, words and options to SVG markup."""

from . import cards, composition, controls, surfaces, symbols, text
from .registry import TEMPLATES, Box

__all__ = ["TEMPLATES", "Box", "cards", "composition", "controls", "surfaces", "symbols", "text"]
