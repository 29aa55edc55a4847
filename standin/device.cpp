// Placeholder until the stand-in device lands.
