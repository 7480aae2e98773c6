// Shared main of the test executables: the modules of the library under test
// are initialised explicitly before the tests run, and the finalisable classes
// are finalised after them, as the program itself does.
#include <gtest/gtest.h>

void ORBALIS_MODULE_INIT();
// Present when the object layer is linked in.
[[gnu::weak]] void FinaliserClasses();

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ORBALIS_MODULE_INIT();
    const int resultat = RUN_ALL_TESTS();
    if (FinaliserClasses)
        FinaliserClasses();
    return resultat;
}
