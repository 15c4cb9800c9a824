"""Alligators, on the frog's bones."""
