/*
 * Checks the 32-bit number holder that keeps its value scrambled in memory. Arithmetic and
 * comparisons go through the plain value as unsigned numbers, with other holders or with ordinary
 * numbers, and storedWord looks at the raw bytes behind it.
 */
#include "data/KTEncryptData.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

unsigned int storedWord(const KTEncryptData& holder) {
    unsigned int word = 0;
    // The copy reads the whole object as one word, so an added member or virtual function must
    // fail the build here.
    static_assert(sizeof(KTEncryptData) == sizeof(word));
    std::memcpy(&word, &holder, sizeof word);
    return word;
}

TEST(KTEncryptData, HoldsValuesScrambledAndWrapsModulo32Bits) {
    const KTEncryptData zero;
    EXPECT_EQ(0u, static_cast<unsigned int>(zero));
    // Zero is stored with all bits set, so even an empty balance is not plain in memory.
    EXPECT_EQ(0xFFFFFFFFu, storedWord(zero));

    KTEncryptData gold(2000u);
    EXPECT_NE(2000u, storedWord(gold)) << "the plain value must never sit in the object";
    gold += 300u;
    gold -= 2300u;
    EXPECT_EQ(0u, gold.getValue());
    // One below zero wraps to 4294967295, and adding 2 wraps back to 1.
    gold -= 1u;
    EXPECT_EQ(4294967295u, gold.getValue());
    gold += 2u;
    EXPECT_EQ(1u, gold.getValue());
}

TEST(KTEncryptData, CombinesWithHoldersAndPlainNumbers) {
    const KTEncryptData a(10u);
    const KTEncryptData b(3u);
    EXPECT_EQ(13u, (a + b).getValue());
    EXPECT_EQ(7u, (a - b).getValue());
    EXPECT_EQ(15u, (a + 5u).getValue());
    EXPECT_EQ(4294967295u, (b - 4u).getValue());
    KTEncryptData c = a;
    c += b;
    c -= KTEncryptData(1u);
    EXPECT_EQ(12u, c.getValue());

    // Plain ints (literals, prices) compare and add as unsigned numbers, without ambiguity.
    const KTEncryptData rich(10001u);
    EXPECT_TRUE(rich > 10000);
    EXPECT_FALSE(KTEncryptData(10000u) > 10000);
    EXPECT_TRUE(KTEncryptData(5u) < 6);
    EXPECT_TRUE(KTEncryptData(0u) == 0);
    EXPECT_TRUE(KTEncryptData(0xFFFFFFFFu) > 2147483647u);
    EXPECT_TRUE(rich == KTEncryptData(10001u));
    EXPECT_TRUE(3u < rich);
}

} // namespace
