"""The tools that the families are made with: modelling, posing, drawing and synthesis."""
