#pragma once
// Scratch files for the tests of the application layer, removed with the fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class FicherosPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("tavex_aplicacion_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    // Writes texto to a file of the scratch folder and returns its path.
    std::string escribir(const std::string& nombre, const std::string& texto) const {
        const std::string ruta = (carpeta_ / nombre).string();
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta;
    }
    std::string ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    static std::string ejemplo(const std::string& nombre) { return std::string(TAVEX_EXAMPLES_DIR) + "/" + nombre; }

private:
    std::filesystem::path carpeta_;
};
