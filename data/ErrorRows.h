#pragma once

// The rows of the error catalogue, one per code in code order: X(identifier, name, shown, message id).
// The names are kept exactly, trailing blanks included, because the error-log export writes them.
#define KORVEX_ERROR_ROWS(X)                                              \
    X(OK, "OK", 1, 270)                                                   \
    X(SYSTEM_ERROR, "SYSTEM ERROR", 1, 312)                               \
    X(UNKNOWN_ERROR, "UNKNOWN ERROR", 1, 314)                             \
    X(ASK_TIME_OUT, "ASK TIME OUT", 1, 193)                               \
    X(NO_CYCLE, "NO_CYCLE", 1, 271)                                       \
    X(CYCLE_BUSY, "CYCLE_BUSY", 1, 211)                                   \
    X(ILLEGAL_CYC_FUNC, "ILLEGAL_CYC_FUNC", 1, 249)                       \
    X(ILLEGAL_CYC_FUNC_PARAM, "ILLEGAL_CYC_FUNC_PARAM", 1, 250)           \
    X(CYC_USER_STOPPED, "CYC_USER_STOPPED", 1, 212)                       \
    X(CYC_AUTO_STOPPED, "CYC_AUTO_STOPPED", 1, 210)                       \
    X(ERR_EV_ALREADY_ON, "ERR_EV_ALREADY_ON", 1, 233)                     \
    X(ERR_EV_CMD, "ERR_EV_CMD", 1, 234)                                   \
    X(ERR_EV_1_CMD, "ERR_EV_1_CMD", 1, 224)                               \
    X(ERR_EV_2_CMD, "ERR_EV_2_CMD", 1, 225)                               \
    X(ERR_EV_3_CMD, "ERR_EV_3_CMD", 1, 226)                               \
    X(ERR_EV_4_CMD, "ERR_EV_4_CMD", 1, 227)                               \
    X(ERR_EV_5_CMD, "ERR_EV_5_CMD", 1, 228)                               \
    X(ERR_EV_6_CMD, "ERR_EV_6_CMD", 1, 229)                               \
    X(ERR_EV_7_CMD, "ERR_EV_7_CMD", 1, 230)                               \
    X(ERR_EV_8_CMD, "ERR_EV_8_CMD", 1, 231)                               \
    X(ERR_EV_9_CMD, "ERR_EV_9_CMD", 1, 232)                               \
    X(ERR_EV_10_CMD, "ERR_EV_10_CMD", 1, 222)                             \
    X(ERR_EV_11_CMD, "ERR_EV_11_CMD", 1, 223)                             \
    X(CHRONO_ALREADY_ON, "CHRONO_ALREADY_ON", 1, 202)                     \
    X(CHRONO_NOT_ON, "CHRONO_NOT_ON", 1, 203)                             \
    X(ALARM_ALREADY_ON, "ALARM_ALREADY_ON", 1, 190)                       \
    X(ALARM_NOT_ON, "ALARM_NOT_ON", 1, 192)                               \
    X(ALARM_ELAPSED, "ALARM_ELAPSED ", 1, 191)                            \
    X(INIT_NOT_DONE, "INIT_NOT_DONE ", 1, 251)                            \
    X(UNKNOWN_COMMAND, "UNKNOWN_COMMAND", 1, 315)                         \
    X(OUT_OF_RANGE, "OUT_OF_RANGE", 1, 276)                               \
    X(RS_BUFF_FULL, "RS_BUFF_FULL", 1, 297)                               \
    X(BAD_PARAM, "BAD_PARAM", 1, 198)                                     \
    X(MOTOR_NEEDLE_BUSY, "MOTOR_NEEDLE_BUSY", 1, 260)                     \
    X(MOTOR_SYRINGE_BUSY, "MOTOR_SYRINGE_BUSY", 1, 264)                   \
    X(MOTOR_ROCKER_BUSY, "MOTOR_ROCKER_BUSY", 1, 262)                     \
    X(HOME_NEEDLE_NOT_FOUND, "HOME_NEEDLE_NOT_FOUND", 1, 246)             \
    X(HOME_SYRINGE_NOT_FOUND, "HOME_SYRINGE_NOT_FOUND", 1, 248)           \
    X(HOME_ROCKER_NOT_FOUND, "HOME_ROCKER_NOT_FOUND", 1, 247)             \
    X(MOTOR_NEEDLE_GAP, "MOTOR_NEEDLE_GAP", 1, 261)                       \
    X(MOTOR_SYRINGE_GAP, "MOTOR_SYRINGE_GAP", 1, 265)                     \
    X(MOTOR_ROCKER_GAP, "MOTOR_ROCKER_GAP", 1, 263)                       \
    X(NEEDLE_NOT_IN_SAFE_POSITION, "NEEDLE_NOT_IN_SAFE_POSITION", 1, 267) \
    X(NEEDLE_DOWN, "NEEDLE_DOWN", 1, 266)                                 \
    X(CONTROL_NOT_DONE, "CONTROL_NOT_DONE", 1, 207)                       \
    X(STTUP_NOT_DONE, "STTUP_NOT_DONE", 1, 307)                           \
    X(RINSE_NOT_DONE, "RINSE_NOT_DONE", 1, 295)                           \
    X(CLEAN_NOT_DONE, "CLEAN_NOT_DONE", 1, 204)                           \
    X(STTUP_FAILED, "STTUP_FAILED", 1, 306)                               \
    X(DOOR_OPEN, "DOOR_OPEN", 1, 217)                                     \
    X(COUNT_BUSY, "COUNT_BUSY", 1, 208)                                   \
    X(COUNT_NO_CO, "COUNT_NO_CO", 1, 208)                                 \
    X(COUNT_OVF, "COUNT_OVF", 1, 208)                                     \
    X(COUNT_SYNCHRO, "COUNT_SYNCHRO", 1, 208)                             \
    X(COUNT_PARAM_FAIL, "COUNT_PARAM_FAIL", 1, 208)                       \
    X(AUTO_CLEAN, "AUTO_CLEAN", 1, 194)                                   \
    X(WARN_DIL, "WARN_DIL", 1, 320)                                       \
    X(WARN_LYSE, "WARN_LYSE", 1, 321)                                     \
    X(WARN_CLEANER, "WARN_CLEANER", 1, 319)                               \
    X(WARN_WASTE, "WARN_WASTE", 1, 322)                                   \
    X(DIL_OUT_OF_DATE, "DIL_OUT_OF_DATE", 1, 213)                         \
    X(LYSE_OUT_OF_DATE, "LYSE_OUT_OF_DATE", 1, 256)                       \
    X(CLEANER_OUT_OF_DATE, "CLEANER_OUT_OF_DATE", 1, 205)                 \
    X(ERR_EEP_COM, "ERR_EEP_COM", 1, 220)                                 \
    X(ERR_INIT_PRINTER, "ERR_INIT_PRINTER", 1, 252)                       \
    X(ERR_PRINTER_TO, "ERR_PRINTER_TO", 1, 284)                           \
    X(ERR_PRN_BUSY, "ERR_PRN_BUSY", 1, 278)                               \
    X(ERR_PRN_NO_PAPER, "ERR_PRN_NO_PAPER", 1, 281)                       \
    X(NO_PRINTER_SELECTED, "NO PRINTER SELECTED", 1, 284)                 \
    X(ERR_PRN_OFF, "ERR_PRN_OFF", 1, 282)                                 \
    X(ERR_PRN_SELECT, "ERR_PRN_SELECT", 1, 283)                           \
    X(ERR_PRN_ERROR, "ERR_PRN_ERROR", 1, 280)                             \
    X(ERR_LOCK_RESULT, "ERR_LOCK_RESULT", 1, 255)                         \
    X(FLASH_POLL_FAIL, "FLASH_POLL_FAIL", 1, 239)                         \
    X(FLASH_TOO_MANY_BLOCKS, "FLASH_TOO_MANY_BLOCKS", 1, 239)             \
    X(FLASH_MPU_TOO_SLOW, "FLASH_MPU_TOO_SLOW", 1, 239)                   \
    X(FLASH_BLOCK_INVALID, "FLASH_BLOCK_INVALID", 1, 239)                 \
    X(FLASH_PROGRAM_FAIL, "FLASH_PROGRAM_FAIL", 1, 239)                   \
    X(FLASH_OFFSET_OUT_OF_RANGE, "FLASH_OFFSET_OUT_OF_RANGE", 1, 239)     \
    X(FLASH_WRONG_TYPE, "FLASH_WRONG_TYPE", 1, 239)                       \
    X(FLASH_BLOCK_FAILED_ERASE, "FLASH_BLOCK_FAILED_ERASE", 1, 239)       \
    X(FLASH_ERASE_FAIL, "FLASH_ERASE_FAIL", 1, 239)                       \
    X(FLASH_TOGGLE_FAIL, "FLASH_TOGGLE_FAIL", 1, 239)                     \
    X(FLASH_TIME_OUT_FAIL, "FLASH_TIME_OUT_FAIL", 1, 239)                 \
    X(FLASH_WRONG_DEVICE, "FLASH_WRONG_DEVICE", 1, 239)                   \
    X(FLASH_WRONG_MANUFACTURER, "FLASH_WRONG_MANUFACTURER", 1, 239)       \
    X(FPGA_FILE_FAIL, "FPGA_FILE_FAIL", 1, 245)                           \
    X(FPGA_ERR_TO, "FPGA_ERR_TO", 1, 245)                                 \
    X(FPGA_ERR_CRC, "FPGA_ERR_CRC", 1, 245)                               \
    X(FPGA_PRG_FAIL, "FPGA_PRG_FAIL", 1, 245)                             \
    X(FOLDER_WRONG_MODE, "FOLDER_WRONG_MODE", 1, 244)                     \
    X(FOLDER_FULL_MEM, "FOLDER_FULL_MEM", 1, 242)                         \
    X(FOLDER_ALMOST_FULL, "FOLDER_ALMOST_FULL", 1, 240)                   \
    X(FOLDER_DUP_ERROR, "FOLDER_DUP_ERROR", 1, 241)                       \
    X(ARCH_CALI_FULL, "ARCH_CALI_FULL", 1, 200)                           \
    X(ARCH_REPET_FULL, "ARCH_REPET_FULL", 1, 289)                         \
    X(ARCH_QC_FULL, "ARCH_QC_FULL", 1, 286)                               \
    X(ARCH_ERR_FULL, "ARCH_ERR_FULL", 1, 221)                             \
    X(NO_MEM, "NO_MEM", 1, 274)                                           \
    X(MEM_CORRUPTED, "MEM_CORRUPTED", 1, 259)                             \
    X(ERR_CHKSUM, "ERR_CHKSUM", 1, 201)                                   \
    X(ERR_CRC, "ERR_CRC", 1, 209)                                         \
    X(HOST_TO, "HOST_TO", 1, 300)                                         \
    X(COM_INTERNAL_ERROR, "COM_INTERNAL_ERROR", 1, 299)                   \
    X(HOST_SYNCHRO_ERROR, "HOST_SYNCHRO_ERROR", 1, 311)                   \
    X(HOST_ACK_ERROR, "HOST_ACK_ERROR", 1, 296)                           \
    X(NO_ZKT, "NO_ZKT", 1, 275)                                           \
    X(ZKT_UNMATCH, "ZKT_UNMATCH", 1, 316)                                 \
    X(ZKT_WG, "ZKT_WG", 1, 323)                                           \
    X(ZKT_XB, "ZKT_XB", 1, 325)                                           \
    X(ZKT_BAD_REV, "ZKT_BAD_REV", 1, 310)                                 \
    X(ZKT_BAD_SN, "ZKT_BAD_SN", 1, 309)                                   \
    X(ERR_MAX_TO, "ERR_MAX_TO", 1, 193)                                   \
    X(ERR_INPUT_FOLDER, "ERR_INPUT_FOLDER", 1, 253)                       \
    X(BUSY, "BUSY", 1, 199)                                               \
    X(BAD_PRESSURE, "BAD PRESSURE ", 1, 277)                              \
    X(BAD_PRESSURE_EV_1, "BAD PRESSURE EV_1", 1, 224)                     \
    X(BAD_PRESSURE_EV_2, "BAD PRESSURE EV_2", 1, 225)                     \
    X(BAD_PRESSURE_EV_3, "BAD PRESSURE EV_3", 1, 226)                     \
    X(BAD_PRESSURE_EV_4, "BAD PRESSURE EV_4", 1, 227)                     \
    X(BAD_PRESSURE_EV_5, "BAD PRESSURE EV_5", 1, 228)                     \
    X(BAD_PRESSURE_EV_6, "BAD PRESSURE EV_6", 1, 229)                     \
    X(BAD_PRESSURE_EV_7, "BAD PRESSURE EV_7", 1, 230)                     \
    X(BAD_PRESSURE_EV_8, "BAD PRESSURE EV_8", 1, 231)                     \
    X(BAD_PRESSURE_EV_9, "BAD PRESSURE EV_9", 1, 232)                     \
    X(BAD_PRESSURE_EV_10, "BAD PRESSURE EV_10", 1, 222)                   \
    X(BAD_PRESSURE_EV_11, "BAD PRESSURE EV_11", 1, 223)                   \
    X(ERR_PRN_DRV, "ERR_PRN_DRV", 1, 279)                                 \
    X(FOLDER_NOT_FOUND, "FOLDER_NOT_FOUND", 1, 243)                       \
    X(COM_INCOMPATIBLE_FMT, "COM_INCOMPATIBLE_FMT", 1, 298)               \
    X(ERR_SETUP_REPLACE, "ERR_SETUP_REPLACE", 0, 304)                     \
    X(ERR_SETUP_INIT, "ERR_SETUP_INIT", 0, 303)                           \
    X(ERR_RES_NUM, "ERR_RES_NUM", 0, 291)                                 \
    X(ERR_RES_CALI, "ERR_RES_CALI", 0, 290)                               \
    X(ERR_RES_REPET, "ERR_RES_REPET", 0, 293)                             \
    X(ERR_RES_QC, "ERR_RES_QC", 0, 292)                                   \
    X(ERR_RES_REPLACE, "ERR_RES_REPLACE", 0, 294)                         \
    X(ERR_QC_REPLACE, "ERR_QC_REPLACE", 0, 287)                           \
    X(ERR_DUP_SECTOR, "ERR_DUP_SECTOR", 1, 219)                           \
    X(ERR_SECTOR_FAILED, "ERR_SECTOR_FAILED", 1, 302)                     \
    X(ERR_SAT_HB, "ERR_SAT_HB", 1, 301)                                   \
    X(ERR_COM_SIZE, "ERR_COM_SIZE", 1, 206)                               \
    X(ERR_DOWNLOAD, "ERR_DOWNLOAD", 1, 218)                               \
    X(ERR_FILE_OPEN, "ERR_FILE_OPEN", 1, 238)                             \
    X(ERR_FILE_NO_SPACE, "ERR_FILE_NO_SPACE", 1, 237)                     \
    X(ERR_FILE_EMPTY, "ERR_FILE_EMPTY", 1, 235)                           \
    X(ERR_NO_DISK, "ERR_NO_DISK", 1, 273)                                 \
    X(ERR_PROTECT_FILE, "ERR_PROTECT_FILE", 1, 285)                       \
    X(ERR_MAX_OPEN_FILES, "ERR_MAX_OPEN_FILES", 1, 258)                   \
    X(ERR_NO_DIRECTORY, "ERR_NO_DIRECTORY", 1, 272)                       \
    X(ERR_DIR_OPEN, "ERR_DIR_OPEN", 1, 216)                               \
    X(ERR_DIR_NOT_EMPTY, "ERR_DIR_NOT_EMPTY", 1, 215)                     \
    X(ERR_SUBDIR_EXIST, "ERR_SUBDIR_EXIST", 1, 308)                       \
    X(ERR_FILE_IO, "ERR_FILE_IO", 1, 236)                                 \
    X(ERR_ERR_DIR_CREATE, "ERR_ERR_DIR_CREATE", 1, 214)                   \
    X(ERR_RW_NOT_ALLOWED, "ERR_RW_NOT_ALLOWED", 1, 324)                   \
    X(LAST_RESULT_SAVED, "LAST_RESULT_SAVED", 1, 254)                     \
    X(ERR_REPAIR_SECTOR, "ERR_REPAIR_SECTOR", 0, 288)                     \
    X(ERR_BAD_MODULE_CYC, "ERR_BAD_MODULE_CYC", 1, 197)                   \
    X(ERR_REALTIME_SAVING, "ERR_REALTIME_SAVING", 1, 635)                 \
    X(ERR_BAD_FORMAT, "ERR_BAD_FORMAT", 1, 196)                           \
    X(ERR_TARGET_ALREADY_EXIST, "ERR_TARGET_ALREADY_EXIST", 1, 313)       \
    X(ERR_MAX_FILES_PER_FOLDER, "ERR_MAX_FILES_PER_FOLDER", 1, 257)       \
    X(ERR_BAD_VERSION_RELEASE, "ERR_BAD_VERSION_RELEASE", 1, 318)         \
    X(ERR_BAD_PRINTER_DRIVER, "ERR_BAD_PRINTER_DRIVER", 1, 317)           \
    X(ERR_NET_SERVER_INIT, "ERR_NET_SERVER_INIT", 1, 269)                 \
    X(ERR_NET_CLIENT_INIT, "ERR_NET_CLIENT_INIT", 1, 268)                 \
    X(AUTO_RINSE, "AUTO_RINSE", 1, 195)
