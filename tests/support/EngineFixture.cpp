#include "tests/support/EngineFixture.h"

void EngineFixture::SetUp() {
    Debug::SetEcho(false);
    Debug::SetLogEnabled(true);
    Debug::ClearHistory();
    m_engine = std::make_unique<Engine>();
}

void EngineFixture::TearDown() {
    m_engine.reset();
    Debug::SetEcho(true);
}
