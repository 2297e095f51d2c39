// Its own program: it replaces the global allocator so that a chosen
// allocation fails, which no other test may share.
#include "TableEdit.h"
#include "TableEdits.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations left before one fails; negative while no failure is armed.
long g_allocationsLeft = -1;

} // namespace

void* operator new(std::size_t size)
{
    if (g_allocationsLeft == 0)
        throw std::bad_alloc();
    if (g_allocationsLeft > 0)
        --g_allocationsLeft;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace kavrin {
namespace {

using test::MakeTable;

// Runs the edit with the n-th allocation failing, for n = 0, 1, ... until it
// goes through: each time it fails, the table must be exactly as it was.
void ExpectAllOrNothing(const CStringTable& original, const TableEdit& edit)
{
    for (long n = 0;; ++n) {
        CStringTable table = original;
        TableEdit copy = edit;
        g_allocationsLeft = n;
        try {
            AppliedEdit applied = ApplyEdit(table, std::move(copy));
            g_allocationsLeft = -1;
            EXPECT_NE(table, original) << "the edit went through after " << n << " allocations";
            return;
        } catch (const std::bad_alloc&) {
            g_allocationsLeft = -1;
            ASSERT_EQ(table, original) << "allocation " << n << " failed with the table half changed";
        }
    }
}

const std::vector<Identifier> pairs = {{0x0100, 1}, {0xE901, 36}, {0xE901, 68}, {0xE901, 100}};

TEST(EditOutOfMemory, ABatchOfTextsChangesAllOrNothing)
{
    ReplaceTextsEdit batch;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        batch.replacements.Add(i, "a new text long enough to need a buffer of its own " + std::to_string(i));
    ExpectAllOrNothing(MakeTable(pairs), batch);
}

TEST(EditOutOfMemory, EachEditKindChangesAllOrNothing)
{
    const CStringTable table = MakeTable(pairs);
    PlannedEdit insert = PlanInsertString(table, 1, "inserted");
    PlannedEdit remove = PlanRemoveString(table, 1);
    PlannedEdit replace = PlanReplaceText(table, 2, "replaced");
    ASSERT_TRUE(insert && remove && replace);
    ExpectAllOrNothing(table, insert.TakeEdit());
    ExpectAllOrNothing(table, remove.TakeEdit());
    ExpectAllOrNothing(table, replace.TakeEdit());
}

} // namespace
} // namespace kavrin
