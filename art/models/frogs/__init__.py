"""The older frog of the Balance Room: its skins in colours of its own, and the clips of its machines."""
