"""Sounds, synthesised from the recipes in *.sound files."""
