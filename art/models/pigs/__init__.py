"""Pigs and tiny pigs, on the frog's bones."""
