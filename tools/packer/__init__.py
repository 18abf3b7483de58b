"""Builds the game's resource pack from the text sources in resources/. See docs/resources.md."""
