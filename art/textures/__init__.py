"""Families of textures, written as PNG."""
