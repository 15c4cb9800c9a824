"""Every model, clip, texture and sound of the game, made by code. See docs/art.md."""
