// Program entry: runs the command interpreter on the empty mode.
int main() { return 0; }
