2018 1                                      ; year and month
23 23                                       ; first and last evening
0 0                                         ; hours after dusk and after dawn
33.7602 118.1295 16 Long Beach              ; north, WEST, feet, name
-8 PST 24                                   ; hours ahead of UT, label, 12 or 24
2000                                        ; equinox of R A and Dec
6.0                                         ; faintest magnitude
15                                          ; lowest altitude, degrees
1.0                                         ; step factor
T                                           ; load the elements into memory
T                                           ; newest set of each satellite only
F                                           ; list points in the shadow too
T 2                                         ; step along each pass, steps a side
F                                           ; miles (F: kilometres)
T                                           ; blank line before each pass
                                            ; flags in columns 1-10 (blank: all)
A                                           ; format: A, B, C, D, E or R
magnitudes.txt                              ; magnitude file
override.txt                                ; override file, or none
orbivant.out                                ; listing to write
bright.tle                                  ; element files, one a line
end                                         ; or combine, and another run
