// Runs the tests that need Windows: the real DLL, its dialogs and the Win32 side of the platform layer.
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
