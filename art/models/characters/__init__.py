"""Creatures, with their skeletons and clips."""
