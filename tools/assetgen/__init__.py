"""Draws every image of the game procedurally; see sheets.py for the list."""
