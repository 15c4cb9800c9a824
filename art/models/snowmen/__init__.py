"""Snowmen, on the frog's bones."""
