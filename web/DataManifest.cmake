# Writes the data file's size and SHA-256 beside it, for the page's loader: data cut short or
# changed on the way is refused with a message instead of starting a broken game.
file(SIZE ${DATA} size)
file(SHA256 ${DATA} sha256)
file(WRITE ${OUT} "{\"file\": \"plumewing.data\", \"size\": ${size}, \"sha256\": \"${sha256}\"}\n")
