// Anchors the game library while its folders fill up.
