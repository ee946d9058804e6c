"""The game's sound generator: every effect and music loop is synthesised here."""
