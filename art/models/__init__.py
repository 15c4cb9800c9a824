"""Families of models, written as glTF."""
