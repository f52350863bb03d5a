// The window icon built into the program: the pictures the install puts into the icon theme.

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>

#include "app/program.h"

TEST(ApplicationIcon, HoldsTheInstalledPictures) {
  const QIcon icon = applicationIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{48, 48}, {256, 256}}));
  // Inside the pivot cell, in the window's green: the picture itself, not merely its size.
  const QImage small = icon.pixmap(QSize(48, 48)).toImage();
  ASSERT_EQ(small.size(), QSize(48, 48));
  EXPECT_EQ(small.pixelColor(11, 11), QColor(192, 220, 192));
}
