/*
 * Runs the linked tests with a QGuiApplication alive, prepared for offscreen use before its
 * construction.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "playtest/Driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    yunjie::playtest::prepareOffscreen();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
