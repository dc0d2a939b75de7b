#include "engine/core/Log.h"

int main() {
    engine::Log::Info("[Tilestack] starting");
    return 0;
}
