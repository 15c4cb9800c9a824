"""Families of sounds, written as WAV."""
